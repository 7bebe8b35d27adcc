// The modal dialogs the main window opens, behind one seam: the window's rules run in tests without any
// modal window, and each dialog is built where its own form lives.
#pragma once

#include <string>

namespace wex::forms {

class MainWindowDialogs {
 public:
  virtual ~MainWindowDialogs() = default;

  // The list entry dialog, for a new entry (appended to the action list on OK) or for the current entry
  // (ctx.actions' current index). True when the user confirmed with OK.
  virtual bool EditListEntry(bool newEntry) = 0;

  // The settings dialog; true when the user confirmed with OK.
  virtual bool EditSettings() = 0;

  // The protocol and the info dialog.
  virtual void ShowProtocol() = 0;
  virtual void ShowInfo() = 0;

  // The print dialog under the job title, one copy; when the user confirms, the marked entries are printed
  // on the chosen printer. False when the user cancelled.
  virtual bool PrintMarkedEntries(const std::string& jobTitle) = 0;
};

}  // namespace wex::forms
