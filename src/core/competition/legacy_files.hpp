// Tarvisco's fixed-record files: the configuration test and the legacy participant and home-team files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/competition/model.hpp"
#include "core/platform/wait_clock.hpp"

namespace wex {

// The identification a valid WEXCONFG.WID starts with (NUL included in the comparison).
inline constexpr char kConfigIdentification[] = "TARVISCO_DATEI V1199 GROEBENFALTER";

inline constexpr char kLegacyIndexFileName[] = "WEXINDEX.WID";
inline constexpr char kLegacyParticipantFileName[] = "WEXTLERG.WID";
inline constexpr char kLegacyHomeTeamFileName[] = "WEXSTMSC.WID";

constexpr std::size_t kLegacyParticipantRecordSize = 3351;  // WEXTLERG.WID
constexpr std::size_t kLegacyHomeTeamRecordSize = 42;       // WEXSTMSC.WID

// One whole record of WEXSTMSC.WID as it stands: the number, the name, and Tarvisco's mark of a deleted
// team (its last byte set to 1).
struct LegacyHomeTeamRecord {
  std::int16_t number;
  std::string_view name;
  bool deleted;
};

// Calls each for every whole record of the home-team file, in file order (a file that ends in a partial
// record simply ends there); nothing when the file cannot be read.
void ForEachLegacyHomeTeamRecord(const std::string& file,
                                 const std::function<void(const LegacyHomeTeamRecord&)>& each);

// Reads up to 35000 bytes of the configuration file at path into competition.config and tells whether it
// carries the identification. Bytes beyond a shorter file keep what they held; a file that cannot be
// opened leaves the record unchanged and gives false.
bool TestCompetitionConfig(Competition& competition, const std::string& path);

// Replaces the participant list with the participants of WEXINDEX.WID / WEXTLERG.WID in dataFolder (in
// index order) and the home-team list with the home teams of WEXSTMSC.WID. Missing files give no
// entries, silently. When the index or the participant file changes size or time while it is read, both
// are read again, up to kLegacyReadAttempts times with a pause between; false when they never hold
// still, with the lists left as they were. afterEachRead runs after every reading of the two files,
// before they are tested for changes (tests change a file there, as Tarvisco would meanwhile).
inline constexpr int kLegacyReadAttempts = 5;
bool ReadLegacyFiles(Competition& competition, const std::string& dataFolder, bool firstNameFirst,
                     platform::WaitClock& waits = platform::SystemWaitClock(),
                     const std::function<void()>& afterEachRead = {});

}  // namespace wex
