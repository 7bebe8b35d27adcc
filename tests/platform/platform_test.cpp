// Encoding conversion, path helpers and replacing writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"
#include "core/platform/paths.hpp"
#include "support/fakes.hpp"

namespace wex {
namespace {

// The _w literal turns the UTF-8 text of the source into Windows-1252 bytes, one per character.
// The literal is split after "\xF6" because "b" is a hex digit and would otherwise lengthen the
// escape.
TEST(cp1252, literal_is_windows_1252_bytes) {
  EXPECT_EQ(std::string("Gröbenfalter"_w),
            "Gr\xF6"
            "benfalter");
  EXPECT_EQ(std::string("Schütze²¹ €"_w), "Sch\xFCtze\xB2\xB9 \x80");
}

TEST(cp1252, round_trip_through_utf8) {
  std::string all;
  // "all" holds every byte value from 1 to 255, in order.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Cp1252ToUtf8("Café"_w), "Café");
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
  std::string back = Utf8ToCp1252(utf8);
  // The five unassigned bytes come back as '?'.
  for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) all[b - 1] = '?';
  EXPECT_EQ(back, all);
}

// Utf8ToCp1252Exact gives no value instead of writing '?'. Each bad input is either malformed
// UTF-8 or a character outside Windows-1252, and an embedded NUL is refused as well.
TEST(cp1252, exact_conversion_refuses_what_the_code_page_lacks) {
  EXPECT_EQ(Utf8ToCp1252Exact("Schützenfest €"), "Schützenfest €"_w);
  EXPECT_EQ(Utf8ToCp1252Exact(""), "");
  for (const char* bad :
       {"\xE2\x9C\x93 Haken", "Sch\xFCtzen", "\xC3", "a\xED\xA0\x80", "\xC0\xAF", "\xF0\x9F\x8E\xAF"})
    EXPECT_FALSE(Utf8ToCp1252Exact(bad).has_value()) << bad;
  EXPECT_FALSE(Utf8ToCp1252Exact(std::string("a\0b", 3)).has_value());
  // FitsCp1252 is the yes-or-no form of the same exact test.
  EXPECT_TRUE(FitsCp1252("Königsschießen"));
  EXPECT_FALSE(FitsCp1252("Łódź"));
}

TEST(paths, field_text_and_system_path_meet_in_one_place) {
  // Field texts are Windows-1252; the file system here speaks UTF-8.
  EXPECT_EQ(platform::PathFromField("Schützen.txt"_w), std::filesystem::path(u8"Schützen.txt"));
  EXPECT_EQ(platform::FieldFromPath(std::filesystem::path(u8"/tmp/Prüf/Königsschießen")),
            std::string("/tmp/Prüf/Königsschießen"_w));
  // FieldFromPath gives no value both for a character without a Windows-1252 byte and for a path
  // that is not valid UTF-8.
  EXPECT_FALSE(platform::FieldFromPath(std::filesystem::path(u8"/tmp/Łódź")).has_value());
  EXPECT_FALSE(
      platform::FieldFromPath(std::filesystem::path("/tmp/\xFC")).has_value());  // bytes that are no UTF-8
  // The message shows the path between line breaks, with each character that cannot be held
  // replaced by '?'.
  const std::string message = platform::PathRefusedMessage(std::filesystem::path(u8"/tmp/Łódź"));
  EXPECT_EQ(
      message,
      std::string(
          "Der Pfad\n/tmp/?ód?\nenthält Zeichen, die WexPlakard nicht speichern kann!\nBitte einen anderen Namen wählen."_w));

  // This round trip goes through a real folder whose own name needs the conversion.
  test::TempDir dir;
  const auto folder = dir.path() / u8"Schützenfest";
  std::filesystem::create_directory(folder);
  const auto field = platform::FieldFromPath(folder / u8"Ergebnis.html");
  ASSERT_TRUE(field.has_value());
  EXPECT_EQ(platform::PathFromField(*field), folder / u8"Ergebnis.html");
}

// The name part starts after the last '/' or '\', so a trailing separator gives an empty name.
// FolderPart keeps that separator, and a dot in a folder name is not taken for an extension.
TEST(files, file_name_part_takes_both_separators) {
  EXPECT_EQ(platform::FileNamePart("C:\\Ergebnisse\\WexErg1.html"), "WexErg1.html");
  EXPECT_EQ(platform::FileNamePart("C:\\Wettkampf\\Schützen\\Liste.html"_w), "Liste.html");
  EXPECT_EQ(platform::FolderPart("C:\\Wettkampf\\Schützen\\Liste.html"_w), "C:\\Wettkampf\\Schützen\\"_w);
  EXPECT_EQ(platform::FileNamePart("/srv/out/WexErg2.html"), "WexErg2.html");
  EXPECT_EQ(platform::FileNamePart("plain.txt"), "plain.txt");
  EXPECT_EQ(platform::FileNamePart("folder\\"), "");
  EXPECT_EQ(platform::FolderPart("C:\\a.b\\Gesamt"), "C:\\a.b\\");
}

TEST(files, replacing_write_keeps_the_old_file_when_it_fails) {
  test::TempDir dir;
  const auto file = test::Field(dir / "page.html");
  ASSERT_TRUE(platform::WriteFileReplacing(file, "first", true));
  EXPECT_EQ(test::ReadAll(file), "first");
  ASSERT_TRUE(platform::WriteFileReplacing(file, "second", true));
  EXPECT_EQ(test::ReadAll(file), "second");
  // A missing folder is not created, so the write fails.
  EXPECT_FALSE(platform::WriteFileReplacing(test::Field(dir / "missing" / "page.html"), "x", true));

  // With true, the write to the read-only file fails and "second" stays. With false, the same file
  // is replaced.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  EXPECT_FALSE(platform::WriteFileReplacing(file, "third", true));
  EXPECT_EQ(test::ReadAll(file), "second");
  EXPECT_TRUE(platform::WriteFileReplacing(file, "fourth", false));
  EXPECT_EQ(test::ReadAll(file), "fourth");
  // No temporary file is left behind.
  int count = 0;
  // Only page.html may remain in the directory.
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++count;
  EXPECT_EQ(count, 1);
}

TEST(files, windows_file_time_round_trip) {
  test::TempDir dir;
  const auto file = test::Field(dir / "WEXTLERG.WID");
  test::WriteAll(file, "x");
  // 2026-12-09 07:05:00 UTC as a Windows file time.
  const std::uint64_t t = (1796799900ULL + 11644473600ULL) * 10000000ULL;
  ASSERT_TRUE(platform::SetLastWriteFileTime(file, t));
  EXPECT_EQ(platform::LastWriteFileTime(file), t);
  // A missing file has no write time.
  EXPECT_FALSE(platform::LastWriteFileTime(test::Field(dir / "missing")).has_value());
}

TEST(files, field_texts_name_files_by_their_characters) {
  // Every file function takes Windows-1252 field text; the file system sees the characters, in UTF-8.
  test::TempDir dir;
  // JoinPath joins field texts, and the folder on disk is named by the UTF-8 characters.
  const std::string folder = platform::JoinPath(test::Field(dir.path()), "Königsschießen"_w);
  const std::string file = platform::JoinPath(folder, "Schützen.txt"_w);
  ASSERT_TRUE(platform::CreateFolders(folder));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / u8"Königsschießen"));
  ASSERT_TRUE(platform::WriteFileReplacing(file, "eins", true));
  ASSERT_TRUE(platform::AppendToFile(file, ",zwei"));
  const auto onDisk = dir.path() / u8"Königsschießen" / u8"Schützen.txt";
  EXPECT_EQ(test::ReadAll(onDisk), "eins,zwei");
  EXPECT_EQ(platform::ReadFileBytes(file), "eins,zwei");
  // The second argument limits the number of bytes read, here the first 3.
  EXPECT_EQ(platform::ReadFileBytes(file, 3), "ein");
  EXPECT_EQ(platform::FileSize(file), 9u);
  EXPECT_TRUE(platform::CanOpenForReading(file));
  // A folder is not opened for reading as a file.
  EXPECT_FALSE(platform::CanOpenForReading(folder));
  EXPECT_TRUE(platform::FolderExists(folder));
  // SameFile compares the files reached, so a path through ".." names the same file.
  EXPECT_TRUE(
      platform::SameFile(file, platform::JoinPath(folder, "..") + "/" + "Königsschießen/Schützen.txt"_w));
  EXPECT_TRUE(platform::LastWriteFileTime(file).has_value());

  platform::InputFile in(file);
  ASSERT_TRUE(in.IsOpen());
  char buffer[8] = {};
  EXPECT_TRUE(in.ReadAt(5, buffer, 4));
  EXPECT_EQ(std::string(buffer, 4), "zwei");
  EXPECT_FALSE(in.ReadAt(7, buffer, 4));  // the file ends after two of the four bytes
  EXPECT_TRUE(in.ReadAt(0, buffer, 4));
  // ReadAt(0, 4) left the position at 4, so Read gets the remaining 9 - 4 = 5 bytes although 8
  // were asked for.
  EXPECT_EQ(in.Read(buffer, 8), 5u);  // on from where the last read ended

  const std::string renamed = platform::JoinPath(folder, "Schützen.bak"_w);
  ASSERT_TRUE(platform::RenameFile(file, renamed));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / u8"Königsschießen" / u8"Schützen.bak"));
  EXPECT_FALSE(platform::FileExists(file));
  EXPECT_TRUE(platform::RemoveFile(renamed));
  EXPECT_TRUE(platform::RemoveFile(renamed));  // nothing left is what was asked for
  EXPECT_FALSE(platform::FileSize(renamed).has_value());
  EXPECT_FALSE(platform::ReadFileBytes(renamed).has_value());
}

TEST(files, current_directory_is_field_text_or_refused) {
  test::TempDir dir;
  const auto previous = std::filesystem::current_path();
  // The lambda enters the folder, removes it while inside if asked, reads CurrentDirectory, and
  // always returns to the previous directory so later tests do not run in a temporary or removed
  // folder.
  const auto currentIn = [&](const std::filesystem::path& folder, bool removed) {
    std::filesystem::create_directory(folder);
    std::filesystem::current_path(folder);
    if (removed) std::filesystem::remove(folder);
    const platform::SystemPathText current = platform::CurrentDirectory();
    std::filesystem::current_path(previous);
    return current;
  };

  const auto umlauts = currentIn(dir.path() / u8"Prüf", false);
  EXPECT_EQ(umlauts.field, test::Field(dir.path()) + "/Prüf"_w);
  // On success the refusal text is empty.
  EXPECT_EQ(umlauts.refusal, "");

  const auto foreign = currentIn(dir.path() / u8"Łódź", false);
  EXPECT_FALSE(foreign.field.has_value());
  EXPECT_EQ(foreign.refusal, platform::PathRefusedMessage(dir.path() / u8"Łódź"));

  // A start directory removed meanwhile is no place for the program's files.
  const auto removed = currentIn(dir.path() / "weg", true);
  EXPECT_FALSE(removed.field.has_value());
  EXPECT_EQ(removed.refusal, "Das aktuelle Verzeichnis ist nicht zugänglich!"_w);
}

TEST(clock, fixed_unix_time_is_shown_in_utc) {
  // 1796799909 is 9 seconds after the value in the file-time test, so the fields are that moment
  // with second 9.
  const auto t = platform::SystemClock(1796799909).Now();
  EXPECT_EQ(t.year, 2026);
  EXPECT_EQ(t.month, 12);
  EXPECT_EQ(t.day, 9);
  EXPECT_EQ(t.hour, 7);
  EXPECT_EQ(t.minute, 5);
  EXPECT_EQ(t.second, 9);
}

}  // namespace
}  // namespace wex
