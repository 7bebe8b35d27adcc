// Loading the competition from Tarvisco's data folder before every generation, output and printout.
#pragma once

#include <string>

#include "core/competition/model.hpp"
#include "core/platform/user_interface.hpp"
#include "core/platform/wait_clock.hpp"

namespace wex {

// Where the participants, results and home teams come from.
enum class CompetitionSource { kDatabase, kLegacyFiles };

struct SourceChoice {
  CompetitionSource source = CompetitionSource::kLegacyFiles;
  std::string dataFile;  // the file whose last-write time tells that the competition changed
};

// The one decision between the two sources, for the load and for the timer's data-change test alike:
// tarvisco.db when it can be opened for reading (it then hides the legacy files), WEXTLERG.WID otherwise.
// Only the file is tested: the database is not opened and nothing waits.
SourceChoice ChooseCompetitionSource(const std::string& dataFolder);

// Tests WEXCONFG.WID in dataFolder (on failure: message box, false, lists unchanged), then refills the
// participant and home-team lists from the chosen source, completely or not at all: a database that stays
// busy beyond the wait or cannot be read, and legacy files that never hold still while they are read,
// show a message naming the file and give false with the lists unchanged. Waits come from waits.
bool LoadCompetitionData(Competition& competition, platform::UserInterface& ui, const std::string& dataFolder,
                         bool firstNameFirst, platform::WaitClock& waits = platform::SystemWaitClock());

}  // namespace wex
