// The team ranking settings dialog: moves values between its controls and its form, which edits the list
// entry dialog's settings copy.
#pragma once

#include <QDialog>

#include "core/context.hpp"
#include "core/forms/team_settings_form.hpp"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace wex::ui {

class RadioGroupBox;

class TWexGEinstListMwDlg : public QDialog {
  Q_OBJECT
 public:
  // Reads the host teams of the data folder (ctx.cnf.datenpfad) at every opening; settings: the settings
  // copy, changed for good only when the user confirms with OK.
  TWexGEinstListMwDlg(const Context& ctx, _listdat& settings, platform::HelpViewer& help,
                      QWidget* parent = nullptr);
  void accept() override;

 private:
  forms::TeamSettingsControls Read() const;
  void Show(const forms::TeamSettingsControls& shown);

  forms::TeamSettingsForm form_;
  QLineEdit* maskEdit1_;
  RadioGroupBox* radioGroup3_;
  QComboBox* comboBoxMschnamen_;
  QButtonGroup* hostHandling_;
  QComboBox* comboBox1_;
  QRadioButton* radioButton4_;
  QRadioButton* radioButton5_;
  QLineEdit* maskEdit4_;
  RadioGroupBox* radioGroup5_;
  QCheckBox* checkBoxMschWtgMitStartnr_;
};

}  // namespace wex::ui
