// The settings dialog TWexGEinstellungenDlg: five tabs of controls that move values to and from its form.
#pragma once

#include <QDialog>

#include "core/context.hpp"
#include "core/forms/settings_form.hpp"
#include "core/platform/file_dialogs.hpp"
#include "core/platform/help_viewer.hpp"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace wex::ui {

// Made once and shown as often as needed with exec(): every show loads the controls afresh, while the tab
// last shown and the box "Bei beenden mit 'OK' ..." keep their state from one show to the next.
// "OK" stores every value and writes the action list and the configuration.
class TWexGEinstellungenDlg : public QDialog {
  Q_OBJECT

 public:
  TWexGEinstellungenDlg(Context& ctx, const StartState& start, platform::FileDialogs& dialogs,
                        platform::HelpViewer& help, QWidget* parent = nullptr);

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildPathsTab();
  QWidget* BuildHtmlTab();
  QWidget* BuildCssTab();
  QWidget* BuildUploadTab();
  QWidget* BuildGeneralTab();

  forms::SettingsControls ReadControls() const;
  void ShowControls(const forms::SettingsControls& shown);
  // Runs one of the form's handlers on the controls as they stand and shows the result.
  template <typename Handler>
  void Forward(Handler handler);

  forms::SettingsForm form_;

  QTabWidget* pageControl_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* edit2_ = nullptr;
  QLineEdit* editMinuten_ = nullptr;
  QGroupBox* zielpfadGroup_ = nullptr;
  QCheckBox* checkBox3_ = nullptr;
  QLineEdit* edit5_ = nullptr;
  QCheckBox* checkBoxAnzeigeTlnOhneErg_ = nullptr;
  QCheckBox* checkBoxAutoSeitenwechsel_ = nullptr;
  QLineEdit* editWechselzeit_ = nullptr;
  QCheckBox* checkboxScrollcode_ = nullptr;
  QLineEdit* edit4_ = nullptr;
  QLineEdit* editUploadBenutzername_ = nullptr;
  QLineEdit* editUploadPw_ = nullptr;
  QLineEdit* editUploadServername_ = nullptr;
  QLineEdit* editUploadServerpfad_ = nullptr;
  QCheckBox* checkBox4_ = nullptr;
  QCheckBox* checkBox6_ = nullptr;
  QLineEdit* edit6_ = nullptr;
  QCheckBox* checkBoxVnvorNn_ = nullptr;
};

}  // namespace wex::ui
