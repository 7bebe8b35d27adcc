// The rules of the list entry dialog TWexGListenDlg, without widgets: a new or the current entry edited on a
// working copy, the lists of targets and classes, the automatic texts, the file name and the confirmation.
#pragma once

#include <string>
#include <vector>

#include "core/actionlist/listdat.hpp"
#include "core/context.hpp"
#include "core/platform/file_dialogs.hpp"
#include "core/platform/help_viewer.hpp"

namespace wex::forms {

// The settings dialogs of the ranking kinds, behind one seam so that the list entry dialog's rules run
// without modal windows.
class RankingSettingsDialogs {
 public:
  virtual ~RankingSettingsDialogs() = default;
  // Opens the settings dialog of the kind (2 standard, 3 alternating, 4 DSB, 5 team) on the settings copy;
  // true when the user confirmed with OK (the copy then holds the new settings).
  virtual bool EditRankingSettings(int kind, _listdat& settingsCopy) = 0;
};

// One row of a list box: the text it shows, the target or class it stands for, and its selection.
struct ListRow {
  std::string text;
  int index = 0;
  bool selected = false;
};

// What the dialog shows: one field per control (texts Windows-1252).
struct ListEntryControls {
  int pageControl1 = 0;  // the active tab, the entry's kind

  std::vector<ListRow> listBoxRingscheiben;    // kinds 0, 1: every named target; else the named ring targets
  std::vector<ListRow> listBoxTeilerscheiben;  // kinds 2 ... 5: the named divider targets
  std::vector<ListRow> listBoxKlassen;         // the named classes
  bool ringscheibenEnabled = true;
  bool teilerscheibenVisible = false;
  bool klassenEnabled = true;
  bool halfHeightTargetLists = false;  // both target lists share the height of one

  std::string groupBoxListKopfTexte;  // the caption of the text group
  std::string editText1;
  std::string editText2;
  bool texteBearbeiten = false;  // "Texte bearbeiten" chosen: the two text edits are enabled
  std::string editDateiName;

  // Tab 0 "Ergebnisse unsortiert".
  int radioGroupAusgabePlakard = 0;
  std::string maskEditPlakardVonStartNr;
  std::string maskEditPlakardBisStartNr;
  // Tab 1 "Beteiligungen".
  int radioGroup1TlnOhneErg = 0;
  int radioGroupBeteiligungenKlassen = 0;
  int radioGroupBeteiligungenMannschaften = 0;
  bool checkBoxBeteiligungenStartnr = false;
  // Tab 2 "Einzelwertung standard".
  int radioGroupAusgabeEzwStd = 0;
  std::string maskEditEzwStdZeilenMax;
  bool checkBoxEzwStdMitStartnr = false;
  std::string maskEditEwAnzErg;
  // Tab 3 "Einzelwertung alternierend".
  int radioGroupAusgabeEzwAlt = 0;
  std::string maskEditEzwAltZeilenMax;
  bool checkBoxEzwAltMitStartnr = false;
  // Tab 4 "Einzelwertung DSB".
  int radioGroupAusgabeEzwDsb = 0;
  std::string maskEditEzwDsbZeilenMax;
  bool checkBoxEzwDsbMitStartnr = false;
  // Tab 5 "Mannschaftswertung".
  int radioGroupAusgabeMschwtg = 0;
  std::string maskEditMschWtgZeilenMax;
};

// Enabling rules that follow from the controls alone: a number edit is enabled while the choice it
// belongs to is made.
inline bool StartNumberRangeEnabled(const ListEntryControls& c) { return c.radioGroupAusgabePlakard == 1; }
inline bool ParticipationStartNumbersEnabled(const ListEntryControls& c) {
  return c.radioGroupBeteiligungenMannschaften == 1;
}
inline bool StandardRowLimitEnabled(const ListEntryControls& c) { return c.radioGroupAusgabeEzwStd == 1; }
inline bool AlternatingRowLimitEnabled(const ListEntryControls& c) { return c.radioGroupAusgabeEzwAlt == 1; }
inline bool DsbRowLimitEnabled(const ListEntryControls& c) { return c.radioGroupAusgabeEzwDsb == 1; }
inline bool TeamLimitEnabled(const ListEntryControls& c) { return c.radioGroupAusgabeMschwtg == 1; }

class ListEntryForm {
 public:
  // The longest file name the entry holds (its field less the NUL).
  static constexpr std::size_t kMaxFileName = sizeof(_listdat::dateiname) - 1;
  // The most characters the two heading texts take as they are typed (their fields hold more).
  static constexpr std::size_t kMaxTypedText = 295;

  // newEntry: create an entry and append it on OK; otherwise edit the entry at ctx.actions.current (an index
  // outside the list counts as a new entry). Messages go to ctx.ui.
  ListEntryForm(Context& ctx, platform::FileDialogs& fileDialogs, platform::HelpViewer& help,
                RankingSettingsDialogs& settingsDialogs, bool newEntry);

  ListEntryControls Open();  // FormShow: the working copy, its tab, lists and values

  void TabChanged(ListEntryControls& shown, int tab);
  // A click in a target list (dividerList: the second list), after the user changed its selection.
  void TargetListClicked(ListEntryControls& shown, bool dividerList);
  void ClassListClicked(ListEntryControls& shown);
  // One of the two text mode radio buttons was chosen.
  void TextModeChosen(ListEntryControls& shown, bool byHand);
  // Choosing item 0 of "Beteiligungen Mannschaften" also clears "mit Startnummern".
  void ParticipationTeamsClicked(ListEntryControls& shown) const;
  void FileNameLeft(const ListEntryControls& shown);
  void Browse(ListEntryControls& shown);               // "Durchsuchen"
  void OpenRankingSettings(ListEntryControls& shown);  // the settings button of tabs 2 ... 5
  // "O&K": true when the entry was stored (the dialog closes); false when the user cancelled a warning
  // about a duplicate file name (nothing stored, the dialog stays open).
  bool Confirm(ListEntryControls& shown);
  void ShowHelp(int tab) const;  // "&Hilfe F1" and F1: the topic of the active tab

  const _listdat& workingCopy() const { return entry_; }
  bool newEntry() const { return newEntry_; }
  bool fileNameChanged() const { return fileNameChanged_; }

 private:
  void FillLists(ListEntryControls& shown) const;
  void ShowEntry(ListEntryControls& shown);
  void TakeTargetLists(const ListEntryControls& shown);
  void TakeClassList(const ListEntryControls& shown);
  bool ConfirmDuplicates();

  Context& ctx_;
  platform::FileDialogs& fileDialogs_;
  platform::HelpViewer& help_;
  RankingSettingsDialogs& settingsDialogs_;
  bool newEntry_;
  bool fileNameChanged_ = false;
  _listdat entry_{};  // the working copy
};

}  // namespace wex::forms
