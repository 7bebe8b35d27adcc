// Reading the legacy files record by record; Tarvisco may write them meanwhile, so the index and the
// participant file are read again when either changed while they were read.
#include "core/competition/legacy_files.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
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

// The participant file's records, read a block of neighbouring records at a time.
class RecordBlocks {
 public:
  RecordBlocks(const std::string& file, std::size_t records) : file_(file), records_(records) {}
  bool IsOpen() const { return file_.IsOpen(); }

  // Record k (from 0), or null when it cannot be read.
  const char* Record(std::size_t k) {
    if (k < first_ || k >= first_ + held_) {
      first_ = k;
      held_ = std::min(kBlockRecords, records_ - std::min(k, records_));
      if (held_ > 0 && !file_.ReadAt(k * kLegacyParticipantRecordSize, block_.data(),
                                     held_ * kLegacyParticipantRecordSize))
        held_ = 0;
      if (held_ == 0) return nullptr;
    }
    return block_.data() + (k - first_) * kLegacyParticipantRecordSize;
  }

 private:
  static constexpr std::size_t kBlockRecords = 64;
  platform::InputFile file_;
  std::size_t records_;  // whole records in the file
  std::vector<char> block_ = std::vector<char>(kBlockRecords * kLegacyParticipantRecordSize);
  std::size_t first_ = 0;
  std::size_t held_ = 0;
};

// The participant of a record of the participant file.
void ReadParticipant(_ergdateilist& p, const char* record, bool firstNameFirst) {
  p.tlnr = Int16At(record, 0);
  // The raw name field may be full without a NUL: it then ends at the field's end.
  SetFieldText(p.name, FormatDisplayName(firstNameFirst, FieldText(record + kRawNameOffset, kRawNameWidth)));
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

std::vector<_ergdateilist> ReadParticipants(const std::string& indexFile, const std::string& recordFile,
                                            bool firstNameFirst) {
  std::vector<_ergdateilist> participants;
  const auto index = platform::ReadFileBytes(indexFile);
  if (!index) return participants;
  const std::size_t records =
      static_cast<std::size_t>(platform::FileSize(recordFile).value_or(0) / kLegacyParticipantRecordSize);
  RecordBlocks blocks(recordFile, records);
  if (!blocks.IsOpen()) return participants;

  // The records the index names, in its order; a record beyond the end of the file is skipped. An index
  // of an odd number of bytes ends at its last whole number.
  std::vector<std::size_t> named;
  named.reserve(index->size() / 2);
  for (std::size_t at = 0; at + 2 <= index->size(); at += 2) {
    const std::int16_t n = Int16At(index->data(), at);
    if (n > 0 && static_cast<std::size_t>(n) <= records) named.push_back(static_cast<std::size_t>(n) - 1);
  }
  // The file is read front to back, a block at a time, whatever order the index gives; each participant
  // goes to its place in the index order.
  std::vector<std::uint32_t> inFileOrder(named.size());
  std::iota(inFileOrder.begin(), inFileOrder.end(), std::uint32_t{0});
  std::sort(inFileOrder.begin(), inFileOrder.end(),
            [&](std::uint32_t a, std::uint32_t b) { return named[a] < named[b]; });
  participants.resize(named.size());  // all zero
  for (const std::uint32_t at : inFileOrder) {
    const char* record = blocks.Record(named[at]);
    if (record == nullptr || Int16At(record, 0) <= 0) continue;
    ReadParticipant(participants[at], record, firstNameFirst);
  }
  // A record that gave no participant (its number stays 0) leaves no gap.
  std::erase_if(participants, [](const _ergdateilist& p) { return p.tlnr <= 0; });
  return participants;
}

std::vector<_stammmannschaften> ReadHomeTeams(const std::string& file) {
  std::vector<_stammmannschaften> teams;
  ForEachLegacyHomeTeamRecord(file, [&](const LegacyHomeTeamRecord& record) {
    if (record.number <= 0) return;
    _stammmannschaften team{};
    team.nummer = record.number;
    SetFieldText(team.name, record.name);
    teams.push_back(team);
  });
  return teams;
}

}  // namespace

void ForEachLegacyHomeTeamRecord(const std::string& file,
                                 const std::function<void(const LegacyHomeTeamRecord&)>& each) {
  const auto bytes = platform::ReadFileBytes(file);
  if (!bytes) return;
  for (std::size_t at = 0; at + kLegacyHomeTeamRecordSize <= bytes->size(); at += kLegacyHomeTeamRecordSize) {
    const char* record = bytes->data() + at;
    each(LegacyHomeTeamRecord{Int16At(record, 0), FieldText(record + kHomeTeamNameOffset, kHomeTeamNameWidth),
                              record[kLegacyHomeTeamRecordSize - 1] == 1});
  }
}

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
