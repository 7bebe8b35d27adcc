// Loading a whole data folder: source choice, discipline names, the configuration message, reloading.
#include "core/competition/load.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "core/competition/database.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"
#include "sample/tarvisco_writer.hpp"
#include "support/bytes.hpp"
#include "support/fakes.hpp"
#include "support/sample_competition.hpp"

namespace wex {
namespace {

TEST(load_competition, both_sources_give_the_same_competition_byte_for_byte) {
  const auto d = test::SampleDescription();
  // With firstNameFirst false the sample's third participant loads as "Dr. Schmid Eva", with true
  // as "Dr. Eva Schmid"; the title stays in front either way, and both sources must agree in both
  // orders.
  for (bool firstNameFirst : {false, true}) {
    test::TempDir legacyDir, databaseDir;
    ASSERT_TRUE(sample::WriteTarviscoFolder(d, legacyDir.str(), sample::DataSource::LegacyFiles));
    ASSERT_TRUE(sample::WriteTarviscoFolder(d, databaseDir.str(), sample::DataSource::Database));
    // One interface serves both loads, so the busy counts below add up over two loads: each
    // successful load enters and leaves the busy state once.
    test::RecordingUserInterface ui;
    Competition fromFiles, fromDatabase;
    ASSERT_TRUE(LoadCompetitionData(fromFiles, ui, legacyDir.str(), firstNameFirst));
    ASSERT_TRUE(LoadCompetitionData(fromDatabase, ui, databaseDir.str(), firstNameFirst));

    ASSERT_EQ(fromFiles.participants.size(), 3u);
    EXPECT_SAME_RECORDS(fromFiles.participants, fromDatabase.participants);
    EXPECT_SAME_RECORDS(fromFiles.homeTeams, fromDatabase.homeTeams);
    // The configuration is compared as a whole, so any field one source leaves different from the
    // other shows up here.
    EXPECT_EQ(test::Bytes(fromFiles.config), test::Bytes(fromDatabase.config));
    EXPECT_EQ(std::string(fromFiles.participants[2].name),
              firstNameFirst ? "Dr. Eva Schmid" : "Dr. Schmid Eva");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.busyBegins, 2);
    EXPECT_EQ(ui.busyEnds, 2);
  }
}

// The folder holds legacy files and a database with different contents. The database has one
// participant, one home team and changed discipline names, so each expectation below tells which
// source was read.
TEST(load_competition, the_database_hides_the_legacy_files) {
  test::TempDir dir;
  auto legacy = test::SampleDescription();
  ASSERT_TRUE(sample::WriteTarviscoFolder(legacy, dir.str(), sample::DataSource::LegacyFiles));
  auto current = test::SampleDescription();
  // One participant and one home team can only come from the database: the legacy files of the
  // sample bring three participants and two home teams.
  current.participants.resize(1);
  current.homeTeams.resize(1);
  SetFieldText(current.config.disziplinen[0], "Gewehr");
  // An empty discipline name in the database must load as empty, not be filled from the legacy
  // configuration.
  SetFieldText(current.config.disziplinen[2], "");
  ASSERT_TRUE(sample::WriteTarviscoFolder(current, dir.str(), sample::DataSource::Database));

  test::RecordingUserInterface ui;
  Competition c;
  ASSERT_TRUE(LoadCompetitionData(c, ui, dir.str(), false));
  EXPECT_EQ(c.participants.size(), 1u);
  EXPECT_EQ(c.homeTeams.size(), 1u);
  EXPECT_EQ(std::string(c.config.disziplinen[0]), "Gewehr");
  EXPECT_EQ(std::string(c.config.disziplinen[2]), "");

  // A database file that cannot be read still hides them: the load fails with a message naming it and
  // keeps the lists of the last load.
  test::WriteAll(dir / "tarvisco.db", "kein SQLite");
  // If the loader fell back to the legacy files here, it would show three participants. The failed
  // load instead leaves c exactly as the last successful load left it.
  EXPECT_FALSE(LoadCompetitionData(c, ui, dir.str(), false));
  EXPECT_EQ(c.participants.size(), 1u);
  EXPECT_EQ(c.homeTeams.size(), 1u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Datenbank\n" + (dir / "tarvisco.db").string() + "\nist gesperrt oder nicht lesbar!");
  EXPECT_EQ(ui.messages[0].caption, "Fehler");
  EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::Error);
  // Begin and end of the busy state stay paired even when the load fails, so the interface is
  // never left busy.
  EXPECT_EQ(ui.busyBegins, ui.busyEnds);
  // The loader only reads, so the broken database file is still there unchanged.
  EXPECT_EQ(test::ReadAll(dir / "tarvisco.db"), "kein SQLite");
}

// Whatever the description sets, a legacy folder loads with these same four discipline names. The
// changed first name and the emptied second name do not reach the loaded configuration.
TEST(load_competition, legacy_files_bring_the_three_discipline_names) {
  test::TempDir dir;
  auto d = test::SampleDescription();
  SetFieldText(d.config.disziplinen[0], "Gewehr");
  SetFieldText(d.config.disziplinen[1], "");
  ASSERT_TRUE(sample::WriteTarviscoFolder(d, dir.str(), sample::DataSource::LegacyFiles));
  test::RecordingUserInterface ui;
  Competition c;
  ASSERT_TRUE(LoadCompetitionData(c, ui, dir.str(), false));
  EXPECT_EQ(std::string(c.config.disziplinen[0]), "Luftgewehr");
  EXPECT_EQ(std::string(c.config.disziplinen[1]), "Luftpistole");
  EXPECT_EQ(std::string(c.config.disziplinen[2]), "Zimmerstutzen");
  EXPECT_EQ(std::string(c.config.disziplinen[3]), "Armbrust");
}

TEST(load_competition, a_missing_or_foreign_configuration_stops_with_a_message_and_keeps_the_lists) {
  test::TempDir dir;
  ASSERT_TRUE(
      sample::WriteTarviscoFolder(test::SampleDescription(), dir.str(), sample::DataSource::LegacyFiles));
  test::RecordingUserInterface ui;
  Competition c;
  // A first, successful load fills the lists that both failing loads below must leave untouched.
  ASSERT_TRUE(LoadCompetitionData(c, ui, dir.str(), false));
  const auto participants = c.participants;
  const auto homeTeams = c.homeTeams;

  // Changing a single byte of the genuine configuration file makes it foreign. The loader answers
  // such a file exactly as it answers a missing one.
  std::string foreign = test::ReadAll(dir / "WEXCONFG.WID");
  foreign[15] = 'X';
  const struct {
    const char* what;
    std::string config;  // empty: no file
  } cases[] = {{"missing", ""}, {"foreign", foreign}};
  for (const auto& k : cases) {
    // Each case starts from no file. std::filesystem::remove just returns false when there is
    // nothing to remove.
    std::filesystem::remove(dir / "WEXCONFG.WID");
    if (!k.config.empty()) test::WriteAll(dir / "WEXCONFG.WID", k.config);
    ui.messages.clear();
    EXPECT_FALSE(LoadCompetitionData(c, ui, dir.str(), true)) << k.what;
    ASSERT_EQ(ui.messages.size(), 1u) << k.what;
    EXPECT_EQ(ui.messages[0].text,
              "Datei\nWEXCONFG.WID\nnicht gefunden!\nzuerst gültigen Pfad\nfür Ergebnisdatei einstellen!"_w);
    EXPECT_EQ(ui.messages[0].caption, "Fehler");
    EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(ui.messages[0].buttons, platform::MessageButtons::Ok);
    EXPECT_SAME_RECORDS(c.participants, participants);
    EXPECT_SAME_RECORDS(c.homeTeams, homeTeams);
  }
  // The failing loads never enter the busy state, so the configuration is rejected before the busy
  // state begins.
  EXPECT_EQ(ui.busyBegins, 1);  // only the first, successful load
  EXPECT_EQ(ui.busyEnds, 1);
}

// Loading into an already filled competition must replace the lists, not append to them: the
// second load gives the same records, not twice as many.
TEST(load_competition, loading_again_gives_the_same_lists) {
  for (auto source : {sample::DataSource::LegacyFiles, sample::DataSource::Database}) {
    test::TempDir dir;
    ASSERT_TRUE(sample::WriteTarviscoFolder(test::SampleDescription(), dir.str(), source));
    test::RecordingUserInterface ui;
    Competition c;
    ASSERT_TRUE(LoadCompetitionData(c, ui, dir.str(), false));
    // The copy is taken before the second load, so the comparison sees the state of the first.
    const Competition first = c;
    ASSERT_TRUE(LoadCompetitionData(c, ui, dir.str(), false));
    EXPECT_SAME_RECORDS(c.participants, first.participants);
    EXPECT_SAME_RECORDS(c.homeTeams, first.homeTeams);
  }
}

TEST(load_competition, a_data_folder_named_with_umlauts_is_read_from_both_sources) {
  test::TempDir dir;
  // The umlaut makes the path's character encoding matter, both for the legacy file functions and
  // for opening the database.
  const std::string folder = platform::JoinPath(test::Field(dir.path()), "Schützenfest"_w);
  ASSERT_TRUE(platform::CreateFolders(folder));
  // The database written in the second pass hides the legacy files of the first, as the earlier
  // test shows, so the second pass reads the database.
  for (auto source : {sample::DataSource::LegacyFiles, sample::DataSource::Database}) {
    ASSERT_TRUE(sample::WriteTarviscoFolder(test::SampleDescription(), folder, source));
    test::RecordingUserInterface ui;
    Competition c;
    EXPECT_TRUE(LoadCompetitionData(c, ui, folder, false));
    EXPECT_EQ(c.participants.size(), 3u);
    EXPECT_EQ(c.homeTeams.size(), 2u);
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST(load_competition, one_test_of_the_file_chooses_the_source_and_the_watched_file) {
  test::TempDir dir;
  ASSERT_TRUE(
      sample::WriteTarviscoFolder(test::SampleDescription(), dir.str(), sample::DataSource::LegacyFiles));
  // The source is chosen from the folder's contents alone. dataFile is the file whose modification
  // time the cycle watches.
  SourceChoice choice = ChooseCompetitionSource(dir.str());
  EXPECT_EQ(choice.source, CompetitionSource::kLegacyFiles);
  EXPECT_EQ(choice.dataFile, (dir / "WEXTLERG.WID").string());

  // A folder of that name is no database.
  std::filesystem::create_directory(dir / "tarvisco.db");
  EXPECT_EQ(ChooseCompetitionSource(dir.str()).source, CompetitionSource::kLegacyFiles);
  std::filesystem::remove(dir / "tarvisco.db");

  // Any file of that name is the database, readable or not.
  test::WriteAll(dir / "tarvisco.db", "kein SQLite");
  choice = ChooseCompetitionSource(dir.str());
  EXPECT_EQ(choice.source, CompetitionSource::kDatabase);
  // The chosen file is the database itself, not WEXTLERG.WID, even though the legacy files are
  // still in the folder.
  EXPECT_EQ(choice.dataFile, (dir / "tarvisco.db").string());
}

TEST(load_competition, a_busy_database_is_waited_for_and_a_load_never_takes_part_of_the_data) {
  test::TempDir dir;
  ASSERT_TRUE(
      sample::WriteTarviscoFolder(test::SampleDescription(), dir.str(), sample::DataSource::Database));
  test::RecordingUserInterface ui;
  // The fake clock records the requested pauses in paused and calls onPause at each one, so
  // waiting for the database costs no real time.
  test::FakeWaitClock waits;
  Competition c;
  ASSERT_TRUE(LoadCompetitionData(c, ui, dir.str(), false, waits));
  const Competition first = c;

  // Tarvisco writes a fourth participant; its write holds the database longer than the wait.
  sqlite3* tarvisco = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "tarvisco.db").string().c_str(), &tarvisco), SQLITE_OK);
  // BEGIN EXCLUSIVE with an uncommitted insert keeps a write transaction open on this connection.
  // Every other connection is refused until COMMIT.
  ASSERT_EQ(sqlite3_exec(tarvisco, "BEGIN EXCLUSIVE; INSERT INTO Tln (Tlnr, Name) VALUES (9, 'Neu, Nina');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_FALSE(LoadCompetitionData(c, ui, dir.str(), false, waits));
  // The loader waits out the whole budget, then gives up with the same message it shows for an
  // unreadable file.
  EXPECT_EQ(waits.paused, kDatabaseWaitMilliseconds);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Datenbank\n" + (dir / "tarvisco.db").string() + "\nist gesperrt oder nicht lesbar!");
  EXPECT_EQ(ui.messages[0].caption, "Fehler");
  // No partial data: the lists are still those of the first load, without the new participant and
  // without a mix of old and new tables.
  EXPECT_SAME_RECORDS(c.participants, first.participants);
  EXPECT_SAME_RECORDS(c.homeTeams, first.homeTeams);

  // The next load meets a write that ends after two seconds: it waits and reads everything.
  waits.paused = 0;
  // The callback commits and closes the foreign connection once two seconds of pauses have passed,
  // so the loader's next attempt finds the database free.
  waits.onPause = [&](std::int64_t) {
    if (waits.paused >= 2000 && tarvisco) {
      sqlite3_exec(tarvisco, "COMMIT;", nullptr, nullptr, nullptr);
      sqlite3_close(tarvisco);
      tarvisco = nullptr;
    }
  };
  ASSERT_TRUE(LoadCompetitionData(c, ui, dir.str(), false, waits));
  EXPECT_GE(waits.paused, 2000);
  // The loader must notice the freed database within 200 ms of its release, so its pause steps
  // must stay shorter than that.
  EXPECT_LT(waits.paused, 2200);
  ASSERT_EQ(c.participants.size(), 4u);
  // The unary plus promotes a small integer type to int, so a mismatch prints as a number.
  EXPECT_EQ(+c.participants[3].tlnr, 9);
  // Still only the earlier message: the successful retry adds none.
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.busyBegins, ui.busyEnds);
  // tarvisco is null here after the callback closed it; sqlite3_close on a null pointer does
  // nothing.
  sqlite3_close(tarvisco);
}

}  // namespace
}  // namespace wex
