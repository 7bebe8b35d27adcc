// The three individual ranking settings dialogs: standard, alternating and DSB. They move values between
// their controls and their forms, which edit the list entry dialog's settings copy.
#pragma once

#include <QDialog>

#include "core/forms/individual_settings_form.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace wex::ui {

class RadioGroupBox;

// GroupBox1 "Zusatzfelder": the filter of the additional fields, alike in the three dialogs.
class AdditionalFieldBox;

class TWexGEinstListEzwDlg : public QDialog {
  Q_OBJECT
 public:
  // settings: the settings copy, changed only when the user confirms with OK.
  TWexGEinstListEzwDlg(const _wettbewerbskonfig& config, _listdat& settings, platform::HelpViewer& help,
                       QWidget* parent = nullptr);
  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  forms::StandardSettingsControls Read() const;
  void Show(const forms::StandardSettingsControls& shown);

  forms::StandardSettingsForm form_;
  RadioGroupBox* radioGroup1_;
  QLineEdit* maskEdit3_;
  QLabel* staticText1_;
  RadioGroupBox* radioGroup3_;
  QLineEdit* edit1_;
  QLineEdit* edit2_;
  AdditionalFieldBox* fields_;
};

class TWexGListEinstEzAltDlg : public QDialog {
  Q_OBJECT
 public:
  TWexGListEinstEzAltDlg(const _wettbewerbskonfig& config, _listdat& settings, platform::HelpViewer& help,
                         QWidget* parent = nullptr);
  void accept() override;

 private:
  forms::AlternatingSettingsControls Read() const;
  void Show(const forms::AlternatingSettingsControls& shown);

  forms::AlternatingSettingsForm form_;
  QLabel* label2_;
  RadioGroupBox* radioGroup4_;
  RadioGroupBox* radioGroup1_;
  RadioGroupBox* radioGroup2_;
  AdditionalFieldBox* fields_;
};

class TWexGEinstListEzDsbDlg : public QDialog {
  Q_OBJECT
 public:
  TWexGEinstListEzDsbDlg(const _wettbewerbskonfig& config, _listdat& settings, platform::HelpViewer& help,
                         QWidget* parent = nullptr);
  void accept() override;

 private:
  forms::DsbSettingsControls Read() const;
  void Show(const forms::DsbSettingsControls& shown);

  forms::DsbSettingsForm form_;
  QLabel* label2_;
  RadioGroupBox* radioGroup1_;
  RadioGroupBox* radioGroup2_;
  AdditionalFieldBox* fields_;
};

}  // namespace wex::ui
