// The list entry dialog TWexGListenDlg ("Eigenschaften des Listeneintrags bearbeiten"): moves values between
// its controls and its form and forwards the user's actions; the form holds every rule.
#pragma once

#include <QDialog>
#include <memory>

#include "core/context.hpp"
#include "core/forms/list_entry_form.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace wex::ui {

class RadioGroupBox;

// The settings dialog of the ranking kind (2 standard, 3 alternating, 4 DSB, 5 team) on the settings copy;
// nothing for a kind that has none.
std::unique_ptr<QDialog> MakeRankingSettingsDialog(int kind, const Context& ctx, _listdat& settingsCopy,
                                                   platform::HelpViewer& help, QWidget* parent = nullptr);

// The settings dialogs of the ranking kinds as modal Qt dialogs on the settings copy.
class QtRankingSettingsDialogs final : public forms::RankingSettingsDialogs {
 public:
  QtRankingSettingsDialogs(const Context& ctx, platform::HelpViewer& help, QWidget* parent)
      : ctx_(ctx), help_(help), parent_(parent) {}
  bool EditRankingSettings(int kind, _listdat& settingsCopy) override;

 private:
  const Context& ctx_;
  platform::HelpViewer& help_;
  QWidget* parent_;
};

class TWexGListenDlg : public QDialog {
  Q_OBJECT
 public:
  // newEntry: the dialog creates an entry and appends it on "O&K"; otherwise it edits the entry at
  // ctx.actions.current. Warnings go to ctx.ui. settingsDialogs: the ranking settings dialogs to open (the
  // Qt dialogs when none is given).
  TWexGListenDlg(Context& ctx, platform::FileDialogs& fileDialogs, platform::HelpViewer& help, bool newEntry,
                 QWidget* parent = nullptr, forms::RankingSettingsDialogs* settingsDialogs = nullptr);
  ~TWexGListenDlg() override;

  const forms::ListEntryForm& form() const { return *form_; }

 private:
  void Build();
  void Connect();
  forms::ListEntryControls Read() const;
  void Show(const forms::ListEntryControls& shown);
  // Runs one of the form's events on the controls as they are, and shows the result.
  template <typename Event>
  void Run(Event event);
  void Confirm();

  std::unique_ptr<QtRankingSettingsDialogs> ownSettingsDialogs_;
  std::unique_ptr<forms::ListEntryForm> form_;
  forms::ListEntryControls shown_;  // the rows the lists show, with the targets and classes they stand for

  QTabBar* pageControl1_;
  QStackedWidget* tabSheets_;
  QLabel* staticText5_;
  QListWidget* listBoxRingscheiben_;
  QListWidget* listBoxTeilerscheiben_;
  QListWidget* listBoxKlassen_;
  QGroupBox* groupBoxListKopfTexte_;
  QLineEdit* editText1_;
  QLineEdit* editText2_;
  QRadioButton* radioButtonTexteBearbeiten_;
  QRadioButton* radioButtonTexteausVorgaben_;
  QLineEdit* editDateiName_;
  QPushButton* button2_;

  RadioGroupBox* radioGroupAusgabePlakard_;
  QLineEdit* maskEditPlakardVonStartNr_;
  QLineEdit* maskEditPlakardBisStartNr_;
  RadioGroupBox* radioGroup1TlnOhneErg_;
  RadioGroupBox* radioGroupBeteiligungenKlassen_;
  RadioGroupBox* radioGroupBeteiligungenMannschaften_;
  QCheckBox* checkBoxBeteiligungenStartnr_;
  RadioGroupBox* radioGroupAusgabeEzwStd_;
  QLineEdit* maskEditEzwStdZeilenMax_;
  QCheckBox* checkBoxEzwStdMitStartnr_;
  QLineEdit* maskEditEwAnzErg_;
  RadioGroupBox* radioGroupAusgabeEzwAlt_;
  QLineEdit* maskEditEzwAltZeilenMax_;
  QCheckBox* checkBoxEzwAltMitStartnr_;
  RadioGroupBox* radioGroupAusgabeEzwDsb_;
  QLineEdit* maskEditEzwDsbZeilenMax_;
  QCheckBox* checkBoxEzwDsbMitStartnr_;
  RadioGroupBox* radioGroupAusgabeMschwtg_;
  QLineEdit* maskEditMschWtgZeilenMax_;
};

}  // namespace wex::ui
