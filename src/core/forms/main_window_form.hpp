// The main window's rules without widgets: what it shows at start, the entry and action list commands,
// generation and timer, the complete output, and the dialogs it opens.
#pragma once

#include <string>
#include <vector>

#include "core/context.hpp"
#include "core/cycle/generation_cycle.hpp"
#include "core/forms/main_window_dialogs.hpp"
#include "core/forms/page_display.hpp"
#include "core/platform/clipboard.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/file_dialogs.hpp"
#include "core/platform/help_viewer.hpp"
#include "core/platform/timer.hpp"
#include "core/program.hpp"

namespace wex::forms {

inline constexpr const char* kMissingCompetitionConfig =
    "Datei\nWEXCONFG.WID\nnicht gefunden!\nzuerst gültigen Pfad\nfür Ergebnisdatei einstellen!"_w;

// One row of the list view: "text1 text2", the output file, the check box.
struct ListViewRow {
  std::string caption;
  std::string fileName;
  bool checked = false;
  bool operator==(const ListViewRow&) const = default;
};

// What the main window shows, beside the generation cycle's captions and status panels. Texts are
// Windows-1252.
class MainWindowView : public GenerationCycleView {
 public:
  // Label1: the competition's title lines, separated by "\n".
  virtual void SetTitleLines(const std::string& lines) = 0;

  // ListView1: replaces every row.
  virtual void ShowRows(const std::vector<ListViewRow>& rows) = 0;

  // The check box of every row, in row order.
  virtual std::vector<bool> RowChecks() const = 0;

  // The selected row; -1 when none is.
  virtual int SelectedRow() const = 0;

  // Focuses the list view, selects the row and scrolls it into view; a row out of range selects none.
  virtual void SelectRow(int row) = 0;

  // Remove, edit, generate and timer.
  virtual void EnableListCommands(bool enabled) = 0;
  virtual void EnableMoveCommands(bool up, bool down) = 0;

  // The generate menu item's caption and the generate action's hint.
  virtual void SetGenerateTexts(const std::string& caption, const std::string& hint) = 0;

  // The two panels of the upload status bar.
  virtual void SetUploadStatus(const std::string& label, const std::string& target) = 0;

  // Closes the main window, which ends the program.
  virtual void CloseWindow() = 0;
};

// The seams through which the main window reaches the user beyond its own widgets.
struct MainWindowSeams {
  platform::FileDialogs& fileDialogs;
  platform::HelpViewer& help;
  platform::Clipboard& clipboard;
  MainWindowDialogs& dialogs;
  PageDisplay* pageDisplay = nullptr;  // "Anzeige im Browser"; the menu item does nothing without it
};

class MainWindowForm {
 public:
  // start tells which files of the start directory may be written back.
  MainWindowForm(Context& ctx, const StartState& start, MainWindowView& view, platform::Timer& timer,
                 UploadRunner& uploads, MainWindowSeams seams);
  MainWindowForm(const MainWindowForm&) = delete;
  MainWindowForm& operator=(const MainWindowForm&) = delete;

  // The window is shown: start time, captions, title lines, the list, the timer and the status bars.
  void FormShow();

  // The list view from the action list, the commands that need an entry, the current entry selected.
  void RebuildListView();

  // Each row's check box into the markiert of the entry at the same position (0 or 1); forces the next
  // timed run.
  void TakeOverMarks();

  // A click into the list view takes over the marks; a double click edits the entry.
  void ListClicked();
  void ListDoubleClicked();

  // The selection moved: move up and down follow the selected row.
  void SelectionChanged();

  // Menu "Listeneintrag".
  void NewEntry();
  void EditEntry();
  void RemoveEntry();
  void MoveUp();
  void MoveDown();

  // Menu "Aktionsliste".
  void NewActionList();
  void OpenActionList();
  void SaveActionListAs();

  // F6, F7 and the timer's tick.
  void GenerateCommand() { cycle_.GenerateCommand(); }
  void ToggleTimer() { cycle_.ToggleTimer(); }
  void TimerTick() { cycle_.TimerTick(); }

  // Menu "Gesamtausgabe der Listeneinträge".
  void SaveCompleteOutput();
  void CopyCompleteOutput();
  void PrintMarkedEntries();

  void Settings();
  // "Anzeige im Browser": the output folder served while the program runs, the index page in the browser.
  void ShowInBrowser();
  void Protocol();
  void Info();
  void Help();

  // "Ende": the marks are taken over, then the window closes.
  void Exit();

  GenerationCycle& cycle() { return cycle_; }

 private:
  // Stops the timer, tests the competition configuration and shows the list entry dialog, or the error
  // when the configuration is missing; the timer runs again afterwards if it ran. True when confirmed.
  bool OpenEntryDialog(bool newEntry);
  void AfterEntryDialog(bool confirmed);
  bool TestCompetition();
  void ShowGenerateTexts();
  void ShowUploadStatus();
  void ShowCaption();
  void WriteWorkingActionList();
  void WriteWorkingConfiguration();

  Context& ctx_;
  const StartState& start_;
  MainWindowView& view_;
  MainWindowSeams seams_;
  GenerationCycle cycle_;
  bool competitionValid_ = false;
};

}  // namespace wex::forms
