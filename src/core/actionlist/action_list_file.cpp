// Action list files (.plk), the structural changes of the action list, and the menu commands on it.
#include "core/actionlist/action_list_file.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"

namespace wex {
namespace {

// Shown by SaveActionListAs when the write fails, and also by OpenActionList when the file's
// header is not headerText.
const char* const kCannotWriteMessage = "Fehler beim Erstellen der Datei\nPfad prüfen!"_w;

// Builds the whole file in memory: the header text in a zeroed 64-byte field, the count, then each
// entry's raw record bytes. Three entries give 68 + 3 × 15743 = 47297 bytes.
std::string FileImage(const ActionList& actions, const std::string& headerText) {
  std::string bytes(kActionListHeaderSize, '\0');
  SetFieldText(bytes.data(), kActionListHeaderSize, headerText);
  const auto count = static_cast<std::int32_t>(actions.entries.size());
  // The count goes out lowest byte first on any host, the order ReadActionListFile assembles it
  // in: 300 (0x12C) becomes 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(count) >> shift) & 0xFFu));
  for (const _listdat& entry : actions.entries)
    bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  return bytes;
}

}  // namespace

// Appends to entries and stops at the first short read, so a Cut result still carries every whole
// record before the break.
ActionListFileState ReadActionListFile(const std::string& headerText, const std::string& path,
                                       std::vector<_listdat>& entries) {
  platform::InputFile in(path);
  if (!in.IsOpen()) return ActionListFileState::CannotOpen;

  char header[kActionListHeaderSize] = {};
  in.Read(header, sizeof header);
  if (FieldText(header) != headerText) return ActionListFileState::ForeignHeader;

  // Four bytes, the gap between the header field and the records. A file with our header that ends
  // before them is Cut and gives no entries.
  unsigned char countBytes[kActionListRecordsOffset - kActionListHeaderSize] = {};
  if (in.Read(reinterpret_cast<char*>(countBytes), sizeof countBytes) != sizeof countBytes)
    return ActionListFileState::Cut;
  // Bytes FF FF FF FF make -1, which the check below turns into Cut with no entries read.
  const auto count = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(countBytes[0]) | static_cast<std::uint32_t>(countBytes[1]) << 8 |
      static_cast<std::uint32_t>(countBytes[2]) << 16 | static_cast<std::uint32_t>(countBytes[3]) << 24);
  // A size that cannot be found counts as 0. That reserves nothing and can never match the
  // complete size, so the file comes back Cut.
  const std::uint64_t size = platform::FileSize(path).value_or(0);
  if (count < 0) return ActionListFileState::Cut;

  // The count is only a promise: never reserve more records than the file can hold.
  const std::uint64_t fitting =
      size < kActionListRecordsOffset ? 0 : (size - kActionListRecordsOffset) / sizeof(_listdat);
  // A count of 1000000 in a file of 68 + 2 × 15743 bytes reserves only 2 records.
  entries.reserve(
      static_cast<std::size_t>(std::min<std::uint64_t>(fitting, static_cast<std::uint64_t>(count))));

  // A record cut off at the end of the file never becomes an entry.
  _listdat record;
  for (std::int32_t i = 0; i < count; ++i) {
    if (in.Read(reinterpret_cast<char*>(&record), sizeof record) != sizeof record) break;
    entries.push_back(record);
  }
  // Complete: exactly the header, the count and that many records, nothing missing and nothing after.
  const bool complete = entries.size() == static_cast<std::size_t>(count) &&
                        size == kActionListRecordsOffset + entries.size() * sizeof(_listdat);
  // A count of 2 with two whole records and one trailing byte is Cut, yet both entries are still
  // returned.
  return complete ? ActionListFileState::Complete : ActionListFileState::Cut;
}

namespace {

// The entries of an action list file, when its header is ours (complete or cut).
bool Readable(ActionListFileState state) {
  return state == ActionListFileState::Complete || state == ActionListFileState::Cut;
}

}  // namespace

bool WriteActionList(const ActionList& actions, const std::string& headerText, const std::string& path) {
  platform::MakeOwnerWritable(path);
  return platform::WriteFileReplacing(path, FileImage(actions, headerText), /*keepReadOnly=*/false);
}

// Reads into a separate vector, so CannotOpen and ForeignHeader leave actions untouched. Readable
// entries are appended after the existing ones, and current is not changed.
bool ReadActionList(ActionList& actions, const std::string& headerText, const std::string& path,
                    ActionListFileState* found) {
  std::vector<_listdat> entries;
  const ActionListFileState state = ReadActionListFile(headerText, path, entries);
  if (found) *found = state;
  if (!Readable(state)) return false;
  actions.entries.insert(actions.entries.end(), entries.begin(), entries.end());
  return true;
}

void AppendEntry(ActionList& actions, const _listdat& entry) { actions.entries.push_back(entry); }

bool RemoveEntry(ActionList& actions, int index) {
  // The sign test comes before the cast, so -1 cannot wrap round to a large index.
  if (index < 0 || static_cast<std::size_t>(index) >= actions.entries.size()) return false;
  actions.entries.erase(actions.entries.begin() + index);
  return true;
}

bool ExchangeWithNext(ActionList& actions, int index) {
  // The last index has no next entry. With size 3, index 2 fails because 3 >= 3, and a list of 0
  // or 1 entries never exchanges.
  if (index < 0 || static_cast<std::size_t>(index) + 1 >= actions.entries.size()) return false;
  std::swap(actions.entries[static_cast<std::size_t>(index)],
            actions.entries[static_cast<std::size_t>(index) + 1]);
  return true;
}

// Any answer but Yes leaves both the entries and current as they were.
bool NewActionList(ActionList& actions, platform::UserInterface& ui) {
  const auto answer = ui.ShowMessage(
      "Achtung \n mit dem Erstellen einer neuen Liste\nwerden alle bisherigen Einträge gelöscht!\nFortfahren ?"_w,
      "Warnung", platform::MessageIcon::Warning, platform::MessageButtons::YesNo);
  if (answer != platform::MessageResult::Yes) return false;
  actions.entries.clear();
  actions.current = 0;
  return true;
}

bool OpenActionList(ActionList& actions, platform::UserInterface& ui, const std::string& headerText,
                    const std::string& path) {
  const auto answer = ui.ShowMessage(
      "Achtung \n mit dem Öffnen der gewählten Liste\nwerden alle bisherigen Einträge gelöscht!\nFortfahren ?"_w,
      "Warnung", platform::MessageIcon::Warning, platform::MessageButtons::YesNo);
  if (answer != platform::MessageResult::Yes) return false;

  // Reading into a local vector keeps the list unchanged until the read is known to be usable.
  std::vector<_listdat> entries;
  ActionListFileState state;
  {
    // The busy phase covers only the read; its scope closes before any error message is shown.
    platform::BusyPhase busy(ui);
    state = ReadActionListFile(headerText, path, entries);
  }
  // Only CannotOpen and ForeignHeader stop here, so a Cut file still replaces the list with its
  // whole records.
  if (state == ActionListFileState::CannotOpen) return false;
  if (state == ActionListFileState::ForeignHeader) {
    platform::ShowError(ui, kCannotWriteMessage);
    return false;
  }
  actions.entries = std::move(entries);
  // Reset because the old current index may lie beyond the new entries.
  actions.current = 0;
  return true;
}

bool SaveActionListAs(const ActionList& actions, platform::UserInterface& ui, const std::string& headerText,
                      const std::string& path) {
  bool written;
  {
    platform::BusyPhase busy(ui);
    // Unlike the working file, a file the user chose is not made writable behind their back.
    written = platform::WriteFileReplacing(path, FileImage(actions, headerText), /*keepReadOnly=*/true);
  }
  // Uses the same message as OpenActionList's foreign-header case.
  if (!written) platform::ShowError(ui, kCannotWriteMessage);
  return written;
}

}  // namespace wex
