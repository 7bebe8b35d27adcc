// Action list files (.plk), structural changes and the menu commands "Neu", "Öffnen", "Speichern unter...".
#include "core/actionlist/action_list_file.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/platform/cp1252.hpp"
#include "support/bytes.hpp"
#include "support/fakes.hpp"

namespace wex {
namespace {

namespace fs = std::filesystem;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;

// The header every list file is expected to carry in its first 64 bytes; tests that need a foreign
// header change only its last character.
const std::string kHeader = "Aktionliste für WexPlakard.exe von Gröbenfalter V0505"_w;
const std::string kErrorText = "Fehler beim Erstellen der Datei\nPfad prüfen!"_w;

// An entry whose every byte, the uninterpreted ones included, depends on its position and the seed.
_listdat PatternEntry(int seed) { return test::PatternRecord<_listdat>(seed); }

// Pads the text with NUL bytes to the 64-byte header field the writer produces; the text must not
// be longer than 64 bytes.
std::string HeaderField(const std::string& text) { return text + std::string(64 - text.size(), '\0'); }

// The four-byte entry count that follows the header field.
std::string Count(std::int32_t n) { return test::LittleEndian(n, 4); }

// Builds a list whose entries are pattern records, one per seed and in the seeds' order.
ActionList ListOf(std::initializer_list<int> seeds) {
  ActionList list;
  for (int s : seeds) list.entries.push_back(PatternEntry(s));
  return list;
}

// Compares the records as raw bytes, so a change in any byte, the uninterpreted ones included,
// fails the test and names the entry's index.
void ExpectEntries(const ActionList& list, std::initializer_list<int> seeds) {
  ASSERT_EQ(list.entries.size(), seeds.size());
  std::size_t i = 0;
  for (int s : seeds)
    EXPECT_EQ(test::Bytes(list.entries[i++]), test::Bytes(PatternEntry(s))) << "entry " << i - 1;
}

// The 64 header bytes plus a count of 0 give the 68 bytes, with no record after them.
TEST(action_list_file, empty_list_is_68_bytes_and_reads_back_empty) {
  test::TempDir dir;
  const auto path = (dir / "Plakard.plk").string();
  ASSERT_TRUE(WriteActionList(ActionList{}, kHeader, path));
  EXPECT_EQ(test::ReadAll(path), HeaderField(kHeader) + Count(0));

  ActionList read;
  EXPECT_TRUE(ReadActionList(read, kHeader, path));
  EXPECT_TRUE(read.entries.empty());
}

TEST(action_list_file, three_entries_are_written_as_record_images_and_appended_when_read) {
  test::TempDir dir;
  const auto path = (dir / "Plakard.plk").string();
  ASSERT_TRUE(WriteActionList(ListOf({1, 2, 3}), kHeader, path));
  EXPECT_EQ(test::ReadAll(path), HeaderField(kHeader) + Count(3) + test::Bytes(PatternEntry(1)) +
                                     test::Bytes(PatternEntry(2)) + test::Bytes(PatternEntry(3)));
  // Each record is 15743 bytes, so three records give 68 + 3 × 15743 = 47297 bytes.
  EXPECT_EQ(fs::file_size(path), 47297u);

  // The list already holds entry 9 before the read; reading appends after it instead of replacing
  // it, which gives 9, 1, 2, 3.
  ActionList read = ListOf({9});
  EXPECT_TRUE(ReadActionList(read, kHeader, path));
  ExpectEntries(read, {9, 1, 2, 3});
}

TEST(action_list_file, foreign_header_is_refused_and_nothing_appended) {
  test::TempDir dir;
  const auto path = dir / "fremd.plk";
  std::string foreign = kHeader;
  // Only the version digit differs, and that alone makes the reader refuse the file.
  foreign.back() = '6';
  test::WriteAll(path, HeaderField(foreign) + Count(1) + test::Bytes(PatternEntry(1)));

  ActionList list = ListOf({7});
  // The state starts as Complete, so the check proves that the reader set ForeignHeader itself.
  ActionListFileState state = ActionListFileState::Complete;
  EXPECT_FALSE(ReadActionList(list, kHeader, path.string(), &state));
  EXPECT_EQ(state, ActionListFileState::ForeignHeader);
  for (const char* unreadable : {"missing.plk", ""}) {  // no file, and the folder itself
    EXPECT_FALSE(ReadActionList(list, kHeader, test::Field(dir / unreadable), &state));
    EXPECT_EQ(state, ActionListFileState::CannotOpen) << unreadable;
  }
  // None of the three failed reads added anything to the list.
  ExpectEntries(list, {7});
}

// Once the file opens and the header matches, ReadActionList returns true. It reads only whole
// records, and never more than the count announces. It reports Complete only when the file is
// exactly 68 + count × 15743 bytes. A negative count reads nothing. A count larger than the
// records present reads the records that are there.
TEST(action_list_file, only_complete_records_are_read_and_only_an_exact_file_counts_as_complete) {
  const std::string half = test::Bytes(PatternEntry(3)).substr(0, 1000);
  const std::string two = test::Bytes(PatternEntry(1)) + test::Bytes(PatternEntry(2));
  using enum ActionListFileState;
  struct Case {
    const char* what;
    std::string body;  // after the header field
    std::size_t entries;
    ActionListFileState state;
  };
  const Case cases[] = {
      {"count 2, two records", Count(2) + two, 2, Complete},
      {"count 0, nothing else", Count(0), 0, Complete},
      {"count 3, two records and part of the third", Count(3) + two + half, 2, Cut},
      {"count larger than the file can hold", Count(0x7FFFFFFF) + two, 2, Cut},
      {"negative count", Count(-1) + two, 0, Cut},
      {"lowest count", Count(INT32_MIN) + two, 0, Cut},
      {"count 2, only part of the first record", Count(2) + half, 0, Cut},
      {"header without count", "", 0, Cut},
      {"half a count", std::string("\x01\x00", 2), 0, Cut},
      {"count 1, more records than announced", Count(1) + two, 1, Cut},
      {"count 2, two records and bytes after them", Count(2) + two + "x", 2, Cut},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto path = dir / "cut.plk";
    test::WriteAll(path, HeaderField(kHeader) + c.body);
    ActionList list;
    // The state starts as CannotOpen, so every case proves that the reader overwrote it.
    ActionListFileState state = CannotOpen;
    EXPECT_TRUE(ReadActionList(list, kHeader, path.string(), &state));
    EXPECT_EQ(state, c.state);
    ASSERT_EQ(list.entries.size(), c.entries);
    for (std::size_t i = 0; i < c.entries; ++i)
      EXPECT_EQ(test::Bytes(list.entries[i]), test::Bytes(PatternEntry(static_cast<int>(i) + 1)));
  }
}

TEST(action_list_file, read_only_working_file_is_made_writable_and_overwritten) {
  test::TempDir dir;
  const auto path = dir / "Plakard.plk";
  test::WriteAll(path, "old");
  // The file is readable by its owner only, yet WriteActionList still replaces its content;
  // SaveActionListAs below leaves such a file as it was.
  fs::permissions(path, fs::perms::owner_read);
  ASSERT_TRUE(WriteActionList(ListOf({4}), kHeader, path.string()));
  EXPECT_EQ(test::ReadAll(path), HeaderField(kHeader) + Count(1) + test::Bytes(PatternEntry(4)));

  // A path inside a folder that does not exist cannot be created, and the write returns false.
  EXPECT_FALSE(WriteActionList(ListOf({4}), kHeader, (dir / "missing" / "Plakard.plk").string()));
}

TEST(action_list, structural_changes_move_whole_records) {
  ActionList list = ListOf({1, 2, 3});
  AppendEntry(list, PatternEntry(4));
  ExpectEntries(list, {1, 2, 3, 4});
  // Index 1 is exchanged with index 2, so 1, 2, 3, 4 becomes 1, 3, 2, 4.
  EXPECT_TRUE(ExchangeWithNext(list, 1));
  ExpectEntries(list, {1, 3, 2, 4});
  // Index 2 now holds entry 2; removing it leaves 1, 3, 4.
  EXPECT_TRUE(RemoveEntry(list, 2));
  ExpectEntries(list, {1, 3, 4});

  EXPECT_FALSE(ExchangeWithNext(list, 2));  // the last entry has no next one
  EXPECT_FALSE(ExchangeWithNext(list, -1));
  // Indices past the end and negative indices return false and leave the list unchanged.
  EXPECT_FALSE(RemoveEntry(list, 3));
  EXPECT_FALSE(RemoveEntry(list, -1));
  ExpectEntries(list, {1, 3, 4});
}

// The questions that NewActionList and OpenActionList ask before they discard the entries.
const std::string kNewQuestion =
    "Achtung \n mit dem Erstellen einer neuen Liste\nwerden alle bisherigen Einträge gelöscht!\nFortfahren ?"_w;
const std::string kOpenQuestion =
    "Achtung \n mit dem Öffnen der gewählten Liste\nwerden alle bisherigen Einträge gelöscht!\nFortfahren ?"_w;

// A question is a warning with the caption Warnung and the buttons Yes and No.
void ExpectQuestion(const test::RecordingUserInterface::Message& m, const std::string& text) {
  EXPECT_EQ(m.text, text);
  EXPECT_EQ(m.caption, "Warnung");
  EXPECT_EQ(m.icon, MessageIcon::Warning);
  EXPECT_EQ(m.buttons, MessageButtons::YesNo);
}

// Both a refused list file and a failed save report this one error text, with an OK button.
void ExpectError(const test::RecordingUserInterface::Message& m) {
  EXPECT_EQ(m.text, kErrorText);
  EXPECT_EQ(m.caption, "Fehler");
  EXPECT_EQ(m.icon, MessageIcon::Error);
  EXPECT_EQ(m.buttons, MessageButtons::Ok);
}

TEST(new_action_list, confirmed_then_written_gives_a_file_with_0_entries) {
  test::TempDir dir;
  test::RecordingUserInterface ui;
  ActionList list = ListOf({1, 2});
  list.current = 1;

  // The queued No declines the first question, and the entries stay.
  ui.answers.push_back(MessageResult::No);
  EXPECT_FALSE(NewActionList(list, ui));
  ExpectEntries(list, {1, 2});

  // No answer is queued for the second question, and the call goes ahead: the entries are cleared
  // and current goes back to 0.
  EXPECT_TRUE(NewActionList(list, ui));
  EXPECT_TRUE(list.entries.empty());
  EXPECT_EQ(list.current, 0);
  ASSERT_EQ(ui.messages.size(), 2u);
  ExpectQuestion(ui.messages[0], kNewQuestion);
  ExpectQuestion(ui.messages[1], kNewQuestion);

  // An emptied list is written as the header and a count of 0, the same as a new file.
  const auto path = (dir / "Plakard.plk").string();
  ASSERT_TRUE(WriteActionList(list, kHeader, path));
  EXPECT_EQ(test::ReadAll(path), HeaderField(kHeader) + Count(0));
}

TEST(open_action_list, confirmed_replaces_the_entries_by_the_file) {
  test::TempDir dir;
  const auto path = (dir / "Verein.plk").string();
  ASSERT_TRUE(WriteActionList(ListOf({5, 6}), kHeader, path));
  test::RecordingUserInterface ui;
  ActionList list = ListOf({1, 2, 3});
  list.current = 2;

  // Unlike ReadActionList, opening replaces the entries instead of appending to them: the three
  // old entries are gone and current is back at 0.
  EXPECT_TRUE(OpenActionList(list, ui, kHeader, path));
  ExpectEntries(list, {5, 6});
  EXPECT_EQ(list.current, 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  ExpectQuestion(ui.messages[0], kOpenQuestion);
  // One busy phase is opened and closed around the read.
  EXPECT_EQ(ui.busyBegins, 1);
  EXPECT_EQ(ui.busyEnds, 1);
}

TEST(open_action_list, header_differing_in_its_last_digit_is_reported_and_the_list_stays) {
  test::TempDir dir;
  const auto path = dir / "alt.plk";
  std::string foreign = kHeader;
  foreign.back() = '4';
  test::WriteAll(path, HeaderField(foreign) + Count(1) + test::Bytes(PatternEntry(8)));
  test::RecordingUserInterface ui;
  ActionList list = ListOf({1, 2});

  // The foreign header shows the error after the question and leaves the list as it was.
  EXPECT_FALSE(OpenActionList(list, ui, kHeader, path.string()));
  ExpectEntries(list, {1, 2});
  ASSERT_EQ(ui.messages.size(), 2u);
  ExpectQuestion(ui.messages[0], kOpenQuestion);
  ExpectError(ui.messages[1]);
  EXPECT_EQ(ui.busyEnds, 1);  // the hourglass is gone before the message
}

TEST(open_action_list, declined_or_unreadable_file_changes_nothing_silently) {
  test::TempDir dir;
  const auto path = (dir / "Verein.plk").string();
  ASSERT_TRUE(WriteActionList(ListOf({5}), kHeader, path));
  test::RecordingUserInterface ui;
  ActionList list = ListOf({1});

  ui.answers.push_back(MessageResult::No);
  EXPECT_FALSE(OpenActionList(list, ui, kHeader, path));
  // Declining the question stops the call before any busy phase begins.
  EXPECT_EQ(ui.busyBegins, 0);
  // A missing file fails without an error message, unlike a foreign header.
  EXPECT_FALSE(OpenActionList(list, ui, kHeader, (dir / "missing.plk").string()));
  ExpectEntries(list, {1});
  ASSERT_EQ(ui.messages.size(), 2u);  // the two questions, no error
  EXPECT_EQ(ui.busyBegins, ui.busyEnds);
}

// A successful save shows no message but still runs one busy phase.
TEST(save_action_list_as, writes_the_file_without_message) {
  test::TempDir dir;
  const auto path = (dir / "Keinname.plk").string();
  test::RecordingUserInterface ui;
  EXPECT_TRUE(SaveActionListAs(ListOf({1, 2}), ui, kHeader, path));
  EXPECT_EQ(test::ReadAll(path),
            HeaderField(kHeader) + Count(2) + test::Bytes(PatternEntry(1)) + test::Bytes(PatternEntry(2)));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.busyBegins, 1);
  EXPECT_EQ(ui.busyEnds, 1);
}

TEST(save_action_list_as, file_that_cannot_be_written_is_reported_and_the_old_one_kept) {
  test::TempDir dir;
  const auto readOnly = dir / "schreibgeschuetzt.plk";
  test::WriteAll(readOnly, "old");
  fs::permissions(readOnly, fs::perms::owner_read);
  test::RecordingUserInterface ui;

  // The read-only file is not overwritten, and each of the two failures shows the error.
  EXPECT_FALSE(SaveActionListAs(ListOf({1}), ui, kHeader, readOnly.string()));
  EXPECT_EQ(test::ReadAll(readOnly), "old");
  EXPECT_FALSE(SaveActionListAs(ListOf({1}), ui, kHeader, (dir / "missing" / "x.plk").string()));
  ASSERT_EQ(ui.messages.size(), 2u);
  ExpectError(ui.messages[0]);
  ExpectError(ui.messages[1]);
  // Each failed save closes its busy phase.
  EXPECT_EQ(ui.busyEnds, 2);
}

}  // namespace
}  // namespace wex
