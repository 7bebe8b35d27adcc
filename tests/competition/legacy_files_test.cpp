// The configuration test and the legacy files, on files written byte by byte.
#include "core/competition/legacy_files.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>

#include "core/platform/cp1252.hpp"
#include "sample/tarvisco_writer.hpp"
#include "support/bytes.hpp"
#include "support/fakes.hpp"
#include "support/sample_competition.hpp"

namespace wex {
namespace {

TEST(legacy_files, participants_follow_the_index_and_results_come_over_whole) {
  test::TempDir dir;
  auto d = test::SampleDescription();  // participants 1, 2, 4: record 3 stays empty
  // Stored in the file as 95 whole rings, it is read back as 950.
  d.participants[0].teamResults = {{0, 950, 1}};
  ASSERT_TRUE(sample::WriteTarviscoFolder(d, dir.str(), sample::DataSource::LegacyFiles));
  // 4, then 0 and -1 (skipped), 1, the empty record 3, 9 beyond the file, 2, 4 again, and an odd last byte.
  test::WriteAll(dir / "WEXINDEX.WID", test::Int16Bytes({4, 0, -1, 1, 3, 9, 2, 4}) + "\x01");

  Competition c;
  ReadLegacyFiles(c, dir.str(), false);

  // The four entries are 4, 1, 2 and 4 again. Entries 0 and -1, the empty record 3, and the 9
  // beyond the file are skipped.
  ASSERT_EQ(c.participants.size(), 4u);
  EXPECT_EQ(+c.participants[0].tlnr, 4);
  EXPECT_EQ(+c.participants[1].tlnr, 1);
  EXPECT_EQ(+c.participants[2].tlnr, 2);
  // A participant named twice in the index is read twice as an identical copy.
  EXPECT_EQ(test::Bytes(c.participants[3]), test::Bytes(c.participants[0]));

  _ergdateilist huber{};
  huber.tlnr = 1;
  SetFieldText(huber.name, "Huber Josef jun.");
  huber.stammmannschaft = 2;
  huber.zusatz1 = 1;
  huber.ergebnisse[0].serie[0] = {98, 50};
  huber.ergebnisse[0].serie[1] = {97, 0};
  huber.ergebnisse[0].markiert = 1;
  huber.ergebnisse[0].mannschaftsergebnis = 950;  // 95 whole rings in the file
  huber.ergebnisse[0].mannschaftsergebnis_markiert = 1;
  huber.ergebnisse[1].serie[0] = {123, 40};
  EXPECT_EQ(test::Bytes(c.participants[1]), test::Bytes(huber));

  EXPECT_EQ(std::string(c.participants[2].name), "Maier Anna ¹"_w);
  EXPECT_EQ(+c.participants[2].disziplin, 1);
  EXPECT_EQ(+c.participants[2].klasse, 3);
  EXPECT_EQ(+c.participants[2].zusatz2, 1);
  // Participant 2's values at the far end of the arrays, target 49 and series 19, are read too.
  EXPECT_EQ(+c.participants[2].ergebnisse[49].serie[19].hundertstel, 1);
  EXPECT_EQ(+c.participants[2].ergebnisse[49].mannschaftsergebnis, 10);
}

TEST(legacy_files, a_large_index_in_any_order_picks_its_records_wherever_they_lie) {
  test::TempDir dir;
  sample::CompetitionDescription d;
  for (int n = 1; n <= 300; ++n) {
    if (n % 7 == 0) continue;  // an empty record: no participant
    sample::ParticipantDescription p;
    p.tlnr = n;
    p.rawName = "Name" + std::to_string(n) + ", Vorname";
    p.series = {{0, 0, n * 10, 1}};
    d.participants.push_back(p);
  }
  ASSERT_TRUE(sample::WriteTarviscoFolder(d, dir.str(), sample::DataSource::LegacyFiles));
  // Backwards, every fifth record twice, and records beyond the file in between.
  std::vector<int> index;
  for (int n = 300; n >= 1; --n) {
    index.push_back(n);
    if (n % 5 == 0) index.push_back(n);
    if (n % 50 == 0) index.push_back(400 + n);
  }
  std::string bytes;
  // Each entry is written low byte first.
  for (int n : index) bytes += {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)};
  test::WriteAll(dir / "WEXINDEX.WID", bytes);

  Competition c;
  ReadLegacyFiles(c, dir.str(), false);
  std::vector<int> expected;
  // Expected entries are all index numbers up to 300 except multiples of 7, with duplicates kept
  // in index order.
  for (int n : index)
    if (n <= 300 && n % 7 != 0) expected.push_back(n);
  ASSERT_EQ(c.participants.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const _ergdateilist& p = c.participants[i];
    ASSERT_EQ(static_cast<int>(p.tlnr), expected[i]) << i;  // a copy: the packed field may lie unaligned
    EXPECT_EQ(std::string(FieldText(p.name)), "Name" + std::to_string(expected[i]) + " Vorname") << i;
    // The stored value n*10 comes back as whole and hundredths. For n = 123 that is 1230, giving
    // 12 and 30.
    EXPECT_EQ(p.ergebnisse[0].serie[0].ganz * 100 + p.ergebnisse[0].serie[0].hundertstel, expected[i] * 10);
  }
}

TEST(legacy_files, full_name_fields_end_at_their_width) {
  test::TempDir dir;
  sample::CompetitionDescription d;
  sample::ParticipantDescription p;
  p.tlnr = 1;
  p.rawName = "Abcdefghijklmnopqrstuvwxy, Vorname";  // stored as its first 30 bytes, no NUL
  // The two bytes right after the name are 'A' and 'B', so the name must stop at 30 bytes and not
  // run into them.
  p.stammmannschaft = 'A' | ('B' << 8);              // the bytes right behind the name field
  d.participants = {p};
  d.homeTeams = {{3, std::string(39, 'T')}};  // 39 bytes, no NUL
  ASSERT_TRUE(sample::WriteTarviscoFolder(d, dir.str(), sample::DataSource::LegacyFiles));
  std::string teams = test::ReadAll(dir / "WEXSTMSC.WID");
  // Each team record is a 2-byte number and a 39-byte name, so byte 41 is the first byte after the
  // first team's name.
  teams[41] = 'Z';  // the byte after the name field is not part of the name
  test::WriteAll(dir / "WEXSTMSC.WID", teams);

  Competition c;
  ReadLegacyFiles(c, dir.str(), true);
  ASSERT_EQ(c.participants.size(), 1u);
  // Read first-name-first, the 30-byte name without a NUL gives "Vor Abcdefghijklmnopqrstuvwxy".
  EXPECT_EQ(std::string(c.participants[0].name), "Vor Abcdefghijklmnopqrstuvwxy");
  ASSERT_EQ(c.homeTeams.size(), 1u);
  EXPECT_EQ(std::string(c.homeTeams[0].name), std::string(39, 'T'));
}

TEST(legacy_files, home_teams_numbered_0_are_skipped_and_a_partial_record_ends_the_file) {
  test::TempDir dir;
  sample::CompetitionDescription d;
  d.homeTeams = {{0, "Gast"}, {-3, "Alt"}, {6, "SV Tell"}, {8, "SG Gröbenried"_w}};
  ASSERT_TRUE(sample::WriteTarviscoFolder(d, dir.str(), sample::DataSource::LegacyFiles));
  // Appends a team number and only four name bytes, a partial record that must be ignored.
  test::WriteAll(dir / "WEXSTMSC.WID", test::ReadAll(dir / "WEXSTMSC.WID") + test::Int16Bytes({9}) + "Halb");

  Competition c;
  ReadLegacyFiles(c, dir.str(), false);
  // Teams 0 and -3 are skipped, and 6 and 8 are kept in stored order.
  ASSERT_EQ(c.homeTeams.size(), 2u);
  EXPECT_EQ(+c.homeTeams[0].nummer, 6);
  EXPECT_EQ(std::string(c.homeTeams[0].name), "SV Tell");
  EXPECT_EQ(+c.homeTeams[1].nummer, 8);
  EXPECT_EQ(std::string(c.homeTeams[1].name), "SG Gröbenried"_w);
}

TEST(legacy_files, missing_files_give_empty_lists_silently) {
  test::TempDir dir;
  ASSERT_TRUE(
      sample::WriteTarviscoFolder(test::SampleDescription(), dir.str(), sample::DataSource::LegacyFiles));
  // Without the index there are no participants, but the home teams are still read.
  std::filesystem::remove(dir / "WEXINDEX.WID");
  Competition c;
  ReadLegacyFiles(c, dir.str(), false);
  EXPECT_TRUE(c.participants.empty());
  EXPECT_EQ(c.homeTeams.size(), 2u);

  std::filesystem::remove(dir / "WEXSTMSC.WID");
  ASSERT_TRUE(
      sample::WriteTarviscoFolder(test::SampleDescription(), dir.str(), sample::DataSource::LegacyFiles));
  // The folder is written again, then both the participant file and the team file are removed, and
  // both lists come back empty.
  std::filesystem::remove(dir / "WEXTLERG.WID");
  std::filesystem::remove(dir / "WEXSTMSC.WID");
  Competition empty;
  ReadLegacyFiles(empty, dir.str(), false);
  EXPECT_TRUE(empty.participants.empty());
  EXPECT_TRUE(empty.homeTeams.empty());
}

// Tarvisco writing while the files are read: the reader sees another size or time afterwards.
TEST(legacy_files, files_written_meanwhile_are_read_again_until_they_hold_still) {
  test::TempDir dir;
  auto d = test::SampleDescription();
  ASSERT_TRUE(sample::WriteTarviscoFolder(d, dir.str(), sample::DataSource::LegacyFiles));
  auto newer = d;
  newer.participants[0].rawName = "Huber, Sepp";  // the same records, one name changed
  test::TempDir newerDir;
  ASSERT_TRUE(sample::WriteTarviscoFolder(newer, newerDir.str(), sample::DataSource::LegacyFiles));
  newer.participants.pop_back();  // the index loses participant 4
  test::TempDir shorterDir;
  ASSERT_TRUE(sample::WriteTarviscoFolder(newer, shorterDir.str(), sample::DataSource::LegacyFiles));

  const struct {
    const char* what;
    const char* file;
    bool sameSize;
  } cases[] = {{"participant file, same size", "WEXTLERG.WID", true},
               {"index, shorter", "WEXINDEX.WID", false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case starts from the older files again.
    ASSERT_TRUE(sample::WriteTarviscoFolder(d, dir.str(), sample::DataSource::LegacyFiles));
    test::FakeWaitClock waits;
    int reads = 0;
    Competition c;
    // During the first reading Tarvisco writes the newer state (a second later, as a file time shows).
    const auto write = [&] {
      if (++reads > 1) return;
      test::WriteAll(dir / k.file, test::ReadAll((k.sameSize ? newerDir : shorterDir) / k.file));
      if (k.sameSize) {
        const auto time = std::filesystem::last_write_time(dir / k.file);
        std::filesystem::last_write_time(dir / k.file, time + std::chrono::seconds(1));
      }
    };
    // The reading sees the change, pauses once and reads again. The second pass finds the files
    // still and succeeds with the newer state.
    ASSERT_TRUE(ReadLegacyFiles(c, dir.str(), false, waits, write));
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(waits.pauses, 1);
    if (k.sameSize) {
      ASSERT_EQ(c.participants.size(), 3u);
      EXPECT_EQ(std::string(c.participants[0].name), "Huber Sepp");
    } else {
      ASSERT_EQ(c.participants.size(), 2u);
    }
    EXPECT_EQ(c.homeTeams.size(), 2u);
  }
}

TEST(legacy_files, files_that_never_hold_still_fail_the_read_and_keep_the_lists) {
  test::TempDir dir;
  ASSERT_TRUE(
      sample::WriteTarviscoFolder(test::SampleDescription(), dir.str(), sample::DataSource::LegacyFiles));
  Competition c;
  c.participants.resize(1);
  c.participants[0].tlnr = 9;
  test::FakeWaitClock waits;
  int reads = 0;
  const auto file = dir / "WEXTLERG.WID";
  // Every pass moves the participant file's time forward, so the files never hold still.
  const auto writeAgain = [&] {
    ++reads;
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
  };
  EXPECT_FALSE(ReadLegacyFiles(c, dir.str(), false, waits, writeAgain));
  // The reader gives up after kLegacyReadAttempts passes, with one pause fewer than passes, and
  // returns false with the lists unchanged.
  EXPECT_EQ(reads, kLegacyReadAttempts);
  EXPECT_EQ(waits.pauses, kLegacyReadAttempts - 1);
  ASSERT_EQ(c.participants.size(), 1u);
  EXPECT_EQ(+c.participants[0].tlnr, 9);
  EXPECT_TRUE(c.homeTeams.empty());
}

TEST(competition_config, identification_decides_and_a_short_file_keeps_the_rest) {
  test::TempDir dir;
  const auto path = (dir / "WEXCONFG.WID").string();
  Competition c;
  SetFieldText(c.config.veranstalter, "alt");
  SetFieldText(c.config.disziplinen[5], "Blasrohr");

  // Missing file: false, record unchanged.
  EXPECT_FALSE(TestCompetitionConfig(c, path));
  EXPECT_EQ(std::string(c.config.veranstalter), "alt");

  // 100 bytes with the identification: valid; the fields it covers are new, the others keep their bytes.
  std::string head(100, '\0');
  // The 35 bytes copied include the terminating NUL. The organiser name starts at offset 40.
  std::memcpy(head.data(), "TARVISCO_DATEI V1199 GROEBENFALTER", 35);
  std::memcpy(head.data() + 40, "SG Gröbenried"_w, 13);
  test::WriteAll(path, head);
  EXPECT_TRUE(TestCompetitionConfig(c, path));
  EXPECT_EQ(std::string(c.config.veranstalter), "SG Gröbenried"_w);
  EXPECT_EQ(std::string(c.config.disziplinen[5]), "Blasrohr");

  // Another identification: false, but what was read stays in the record.
  const struct {
    std::string kennung;
  } wrong[] = {{"TARVISCO_DATEI V1198 GROEBENFALTER"}, {"TARVISCO_DATEI V1199 GROEBENFALTERX"}, {""}};
  for (const auto& w : wrong) {
    std::string bytes(35000, '\0');
    std::memcpy(bytes.data(), w.kennung.data(), w.kennung.size());
    std::memcpy(bytes.data() + 40, "Neu", 3);
    // 35000 bytes: the reading fills the record even though the identification does not match, so
    // the organiser changes to "Neu".
    test::WriteAll(path, bytes);
    SetFieldText(c.config.veranstalter, "alt");
    EXPECT_FALSE(TestCompetitionConfig(c, path)) << w.kennung;
    EXPECT_EQ(std::string(c.config.veranstalter), "Neu") << w.kennung;
  }

  // The whole image of a written configuration.
  const auto d = test::SampleDescription();
  ASSERT_TRUE(sample::WriteTarviscoFolder(d, dir.str(), sample::DataSource::LegacyFiles));
  EXPECT_TRUE(TestCompetitionConfig(c, path));
  auto expected = d.config;
  std::memcpy(expected.kennung, "TARVISCO_DATEI V1199 GROEBENFALTER", 35);
  // A complete configuration file is read into the record byte for byte: the sample's
  // configuration plus the identification.
  EXPECT_EQ(test::Bytes(c.config), test::Bytes(expected));
}

}  // namespace
}  // namespace wex
