// The three individual ranking settings dialogs: standard, alternating and DSB. They move values between
// their controls and their forms, which edit the list entry dialog's settings copy.
#pragma once

#include <QDialog>

#include "core/forms/individual_settings_form.hpp"

class QLabel;
class QLineEdit;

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

// The alternating and the DSB dialog: what the ranking does, how unmarked ring and divider results count, the
// additional fields; the alternating one also chooses the result the list begins with.
class RingAndDividerSettingsDialog : public QDialog {
  Q_OBJECT
 public:
  void accept() override;

 protected:
  RingAndDividerSettingsDialog(forms::RingAndDividerSettingsForm form, const QString& objectName,
                               const QString& caption, QWidget* parent);

 private:
  forms::RingAndDividerSettingsControls Read() const;
  void Show(const forms::RingAndDividerSettingsControls& shown);

  forms::RingAndDividerSettingsForm form_;
  QLabel* label2_;
  RadioGroupBox* radioGroup4_ = nullptr;  // only where the form offers a beginning
  RadioGroupBox* radioGroup1_;
  RadioGroupBox* radioGroup2_;
  AdditionalFieldBox* fields_;
};

class TWexGListEinstEzAltDlg : public RingAndDividerSettingsDialog {
  Q_OBJECT
 public:
  TWexGListEinstEzAltDlg(const _wettbewerbskonfig& config, _listdat& settings, platform::HelpViewer& help,
                         QWidget* parent = nullptr);
};

class TWexGEinstListEzDsbDlg : public RingAndDividerSettingsDialog {
  Q_OBJECT
 public:
  TWexGEinstListEzDsbDlg(const _wettbewerbskonfig& config, _listdat& settings, platform::HelpViewer& help,
                         QWidget* parent = nullptr);
};

}  // namespace wex::ui
