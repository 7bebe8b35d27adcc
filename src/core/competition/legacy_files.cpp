// Reading the legacy files record by record; Tarvisco may write them meanwhile, so the index and the
// participant file are read again when either changed while they were read.
#include "core/competition/legacy_files.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/competition/display_name.hpp"
#include "core/platform/files.hpp"

namespace wex {
namespace {

// Little-endian int16 at offset.
std::int16_t Int16At(const char* bytes, std::size_t offset) {
  std::int16_t v;
  std::memcpy(&v, bytes + offset, sizeof v);
  return v;
}

// WEXTLERG.WID record layout.
constexpr std::size_t kRawNameOffset = 3;
constexpr std::size_t kRawNameWidth = 30;
constexpr std::size_t kHomeTeamOffset = 33;
constexpr std::size_t kDisciplineOffset = 35;
constexpr std::size_t kClassOffset = 36;
constexpr std::size_t kExtra1Offset = 149;
constexpr std::size_t kExtra2Offset = 150;
constexpr std::size_t kResultsOffset = 151;
static_assert(kResultsOffset + sizeof(_ergdateilist::ergebnisse) == kLegacyParticipantRecordSize);

// WEXSTMSC.WID: number, then the name in 39 bytes.
constexpr std::size_t kHomeTeamNameOffset = 2;
constexpr std::size_t kHomeTeamNameWidth = 39;

// The pause between two readings of files that changed meanwhile (Tarvisco writes a record in far less).
constexpr int kPauseBetweenAttempts = 100;  // milliseconds

std::vector<_ergdateilist> ReadParticipants(const std::string& indexFile, const std::string& recordFile,
                                            bool firstNameFirst) {
  std::vector<_ergdateilist> participants;
  const auto index = platform::ReadFileBytes(indexFile);
  if (!index) return participants;
  // The participant file is read in one piece (a read for each record costs a system call each); the
  // index picks its records.
  const auto records = platform::ReadFileBytes(recordFile);
  if (!records) return participants;
  participants.reserve(std::min(index->size() / 2, records->size() / kLegacyParticipantRecordSize));

  // An index of an odd number of bytes ends at its last whole number.
  for (std::size_t at = 0; at + 2 <= index->size(); at += 2) {
    const std::int16_t n = Int16At(index->data(), at);
    if (n <= 0) continue;
    // A record beyond the end of the file reads short and is skipped.
    const std::size_t offset = static_cast<std::size_t>(n - 1) * kLegacyParticipantRecordSize;
    if (offset + kLegacyParticipantRecordSize > records->size()) continue;
    const char* record = records->data() + offset;
    const std::int16_t own = Int16At(record, 0);
    if (own <= 0) continue;

    _ergdateilist& p = participants.emplace_back();  // all zero
    p.tlnr = own;
    // The raw name field may be full without a NUL: it then ends at the field's end.
    SetFieldText(p.name,
                 FormatDisplayName(firstNameFirst, FieldText(record + kRawNameOffset, kRawNameWidth)));
    p.stammmannschaft = Int16At(record, kHomeTeamOffset);
    p.disziplin = static_cast<std::uint8_t>(record[kDisciplineOffset]);
    p.klasse = Int16At(record, kClassOffset);
    p.zusatz1 = static_cast<std::uint8_t>(record[kExtra1Offset]);
    p.zusatz2 = static_cast<std::uint8_t>(record[kExtra2Offset]);
    std::memcpy(p.ergebnisse, record + kResultsOffset, sizeof p.ergebnisse);
    // The file stores the team-counting result in whole rings, the model in tenths.
    for (auto& block : p.ergebnisse)
      block.mannschaftsergebnis = static_cast<std::int16_t>(block.mannschaftsergebnis * 10);
  }
  return participants;
}

std::vector<_stammmannschaften> ReadHomeTeams(const std::string& file) {
  std::vector<_stammmannschaften> teams;
  const auto bytes = platform::ReadFileBytes(file);
  if (!bytes) return teams;
  // A file that ends in a partial record simply ends there.
  for (std::size_t at = 0; at + kLegacyHomeTeamRecordSize <= bytes->size(); at += kLegacyHomeTeamRecordSize) {
    const char* record = bytes->data() + at;
    const std::int16_t n = Int16At(record, 0);
    if (n <= 0) continue;
    _stammmannschaften team{};
    team.nummer = n;
    SetFieldText(team.name, FieldText(record + kHomeTeamNameOffset, kHomeTeamNameWidth));
    teams.push_back(team);
  }
  return teams;
}

}  // namespace

bool TestCompetitionConfig(Competition& competition, const std::string& path) {
  const auto bytes = platform::ReadFileBytes(path, sizeof(_wettbewerbskonfig));
  if (!bytes) return false;
  std::memcpy(&competition.config, bytes->data(), bytes->size());
  static_assert(sizeof kConfigIdentification == sizeof competition.config.kennung);
  return std::memcmp(competition.config.kennung, kConfigIdentification, sizeof kConfigIdentification) == 0;
}

bool ReadLegacyFiles(Competition& competition, const std::string& dataFolder, bool firstNameFirst,
                     platform::WaitClock& waits, const std::function<void()>& afterEachRead) {
  const std::string indexFile = platform::JoinPath(dataFolder, kLegacyIndexFileName);
  const std::string recordFile = platform::JoinPath(dataFolder, kLegacyParticipantFileName);
  for (int attempt = 0; attempt < kLegacyReadAttempts; ++attempt) {
    if (attempt > 0) waits.Pause(kPauseBetweenAttempts);
    const auto indexBefore = platform::StampOf(indexFile);
    const auto recordsBefore = platform::StampOf(recordFile);
    std::vector<_ergdateilist> participants = ReadParticipants(indexFile, recordFile, firstNameFirst);
    if (afterEachRead) afterEachRead();
    // A file written meanwhile may have given a torn record or an index of another state.
    if (platform::StampOf(indexFile) != indexBefore || platform::StampOf(recordFile) != recordsBefore)
      continue;
    competition.participants = std::move(participants);
    competition.homeTeams = ReadHomeTeams(platform::JoinPath(dataFolder, kLegacyHomeTeamFileName));
    return true;
  }
  return false;
}

}  // namespace wex
