// Program start and end: start values, configuration, working action list and protocol header line.
#pragma once

#include <string>
#include <vector>

#include "core/context.hpp"

namespace wex {

// What the start found, so that the end writes back only what it may replace.
struct StartState {
  bool configurationRead = false;  // WexPlakard.kfg was read and carried our identification
  bool configurationKeep = false;  // a kfg exists that could not be taken over: it is left as it is
  bool actionListRead = false;     // Plakard.plk was read completely
  bool actionListKeep = false;     // a plk exists that was foreign, cut or unreadable: left as it is
  bool competitionValid = false;   // the data folder's WEXCONFG.WID passed the test (titles are known)

  // The action list and the configuration as the start left them, so that the end can tell whether the
  // user changed them.
  std::vector<_listdat> actionsAtStart;
  _cnfdat configurationAtStart{};
};

// What the end does with a file that existed at start but could not be taken over (foreign, cut,
// unreadable).
enum class UnreadFiles {
  // Left as it is, and the user's file is never lost to an empty or default one. The command line ends
  // so: it changes nothing the file would miss.
  Keep,
  // When the user has changed the list (or the settings) since the start, the old file is first kept
  // under its name with ".bak" appended, then the new one is written: the changes are saved and the old
  // file is not lost. Without a change the file stays as it is. The desktop program ends so.
  BackUpWhenChanged,
};

// The start sequence of the program, for the start directory given: set the start values, read the
// configuration (defaults when it is missing or foreign), read the working action list, append the header
// line of the participant protocol, and test the competition configuration of the data folder.
StartState StartProgram(Context& ctx, const std::string& startDirectory);

// The end of the program: the working action list, then the configuration, are written back. A file that
// existed but could not be read completely at start is treated as unreadFiles says.
void EndProgram(const Context& ctx, const StartState& start, UnreadFiles unreadFiles = UnreadFiles::Keep);

// Loads the competition before a run (generation, complete output, printout): LoadCompetitionData with
// the data folder and the name order of the settings. False when it failed (the user has been told).
bool LoadCompetition(Context& ctx);

// The main window's caption: "%s - %s" with programmtitel and veranstalter, or programmtitel alone when
// the competition configuration is invalid.
std::string WindowCaption(const Context& ctx, bool competitionValid);

}  // namespace wex
