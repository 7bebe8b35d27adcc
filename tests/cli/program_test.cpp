// Program start and end around the working files, and the demo competition.
#include "core/program.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "cli/demo.hpp"
#include "core/actionlist/action_list_file.hpp"
#include "core/actionlist/configuration.hpp"
#include "core/competition/load.hpp"
#include "core/ranking/participation.hpp"
#include "support/fakes.hpp"

namespace wex {
namespace {

// Calls StartProgram and EndProgram directly, on a Context built from a recording user interface
// and a fixed clock. The tests check what the start reads and which defaults it fills in, and what
// the end writes back to Plakard.plk and WexPlakard.kfg. The main rule tested is that a file the
// start could not read is never simply overwritten. With UnreadFiles::Keep it stays as it was.
// With BackUpWhenChanged it is replaced only if the user changed what it holds, after it has first
// been moved to a .bak name, and it is not replaced at all if that move fails. The last test
// builds the demo from both sources and compares them.
struct ProgramTest : ::testing::Test {
  test::TempDir dir;
  test::RecordingUserInterface ui;
  // A fixed time keeps the times in the protocol and in the files the same on every run.
  platform::FixedClock clock{test::SampleTime()};
};

TEST_F(ProgramTest, first_start_uses_defaults_and_the_end_writes_both_files) {
  Context ctx(ui, clock);
  // The folder is empty, so there is nothing to read and the start falls back to its defaults
  // without any message.
  const StartState start = StartProgram(ctx, dir.str());
  EXPECT_FALSE(start.configurationRead);
  EXPECT_FALSE(start.competitionValid);
  EXPECT_EQ(FieldText(ctx.cnf.programmtitel), "Plakard 1");
  EXPECT_EQ(FieldText(ctx.cnf.datenpfad), dir.str());
  EXPECT_TRUE(ctx.actions.entries.empty());
  EXPECT_TRUE(ui.messages.empty());
  // The start already writes the protocol header, even on a first start.
  EXPECT_EQ(test::ReadAll(dir / "TlnProtokoll.csv"), "Time; Tln ohne Erg; Tln gesamt\r");
  EXPECT_EQ(WindowCaption(ctx, start.competitionValid), "Plakard 1");

  EndProgram(ctx, start);
  // The end writes both files at fixed sizes. The next test uses these same lengths for unreadable
  // contents, so only what the files hold, not their length, marks them as foreign.
  EXPECT_EQ(std::filesystem::file_size(dir / "WexPlakard.kfg"), 2932u);
  EXPECT_EQ(std::filesystem::file_size(dir / "Plakard.plk"), 68u);
}

TEST_F(ProgramTest, files_that_could_not_be_read_are_left_as_they_were) {
  struct Case {
    const char* what;
    std::string plk;
    std::string kfg;
  };
  // A real list of two entries, shortened by 100 bytes so that it ends inside a record.
  std::string cut;
  {
    Context ctx(ui, clock);
    ActionList list;
    list.entries.resize(2);
    SetStartValues(ctx.intdat, dir.str());
    ASSERT_TRUE(WriteActionList(list, ctx.intdat.listenkennung, (dir / "full.plk").string()));
    cut = test::ReadAll(dir / "full.plk");
    cut.resize(cut.size() - 100);
  }
  const Case cases[] = {
      {"foreign header", std::string(68, 'x'), std::string(2932, 'y')},
      {"cut in a record", cut, std::string(10, 'z')},
  };
  for (const Case& c : cases) {
    test::WriteAll(dir / "Plakard.plk", c.plk);
    test::WriteAll(dir / "WexPlakard.kfg", c.kfg);
    Context ctx(ui, clock);
    const StartState start = StartProgram(ctx, dir.str());
    // With EndProgram's default handling, neither unreadable file is written over.
    EndProgram(ctx, start);
    EXPECT_EQ(test::ReadAll(dir / "Plakard.plk"), c.plk) << c.what;
    EXPECT_EQ(test::ReadAll(dir / "WexPlakard.kfg"), c.kfg) << c.what;
  }
}

TEST_F(ProgramTest, the_desktop_end_keeps_an_unread_file_as_bak_when_the_user_changed_what_it_holds) {
  namespace fs = std::filesystem;
  std::string cut;  // two entries cut inside the second: one whole entry is read
  {
    _intdat intdat;
    SetStartValues(intdat, dir.str());
    ActionList list;
    list.entries.resize(2);
    ASSERT_TRUE(WriteActionList(list, intdat.listenkennung, test::Field(dir / "full.plk")));
    cut = test::ReadAll(dir / "full.plk");
    cut.resize(cut.size() - 100);
  }
  const std::string foreign(2932, 'y');
  using Change = void (*)(Context&);
  const Change runOnly = [](Context& ctx) {  // what a generation run changes is not the user's change
    SetFieldText(ctx.actions.entries[0].folgeseite, "WexIndex.html");
    SetDatenZeit(ctx.cnf, 133000000000000000ULL);
  };
  const Change removeEntry = [](Context& ctx) { RemoveEntry(ctx.actions, 0); };
  const Change renameProgram = [](Context& ctx) { SetProgramTitle(ctx.cnf, "Halle 2"); };
  const Change both = [](Context& ctx) {
    SetMarked(ctx.actions.entries[0], true);
    ctx.cnf.timer_ein = 1;
  };
  struct Case {
    const char* what;
    Change change;
    UnreadFiles unreadFiles;
    bool listReplaced;
    bool settingsReplaced;
  };
  // The list and the settings are judged separately. With Keep, an unread file is never replaced,
  // even after an entry was removed.
  const Case cases[] = {
      {"runs only, desktop", runOnly, UnreadFiles::BackUpWhenChanged, false, false},
      {"entry removed, command line", removeEntry, UnreadFiles::Keep, false, false},
      {"entry removed, desktop", removeEntry, UnreadFiles::BackUpWhenChanged, true, false},
      {"title changed, desktop", renameProgram, UnreadFiles::BackUpWhenChanged, false, true},
      {"mark and timer changed, desktop", both, UnreadFiles::BackUpWhenChanged, true, true},
  };
  for (const Case& c : cases) {
    // Removes the backups left by the previous case, so the existence checks below hold for this
    // case alone.
    for (const char* bak : {"Plakard.plk.bak", "WexPlakard.kfg.bak"}) fs::remove(dir / bak);
    test::WriteAll(dir / "Plakard.plk", cut);
    test::WriteAll(dir / "WexPlakard.kfg", foreign);
    Context ctx(ui, clock);
    const StartState start = StartProgram(ctx, dir.str());
    // Both files were read only in part, so both are marked to be kept.
    ASSERT_TRUE(start.actionListKeep && start.configurationKeep) << c.what;
    c.change(ctx);
    EndProgram(ctx, start, c.unreadFiles);

    // The replaced list must match what WriteActionList makes of the changed entries, and the
    // replaced settings must match the raw bytes of ctx.cnf.
    ASSERT_TRUE(WriteActionList(ctx.actions, ctx.intdat.listenkennung, test::Field(dir / "expected.plk")));
    const std::string settings(reinterpret_cast<const char*>(&ctx.cnf), sizeof ctx.cnf);
    EXPECT_EQ(test::ReadAll(dir / "Plakard.plk"), c.listReplaced ? test::ReadAll(dir / "expected.plk") : cut)
        << c.what;
    EXPECT_EQ(test::ReadAll(dir / "WexPlakard.kfg"), c.settingsReplaced ? settings : foreign) << c.what;
    // A .bak file exists exactly when its file was replaced, and it holds the old contents.
    EXPECT_EQ(fs::exists(dir / "Plakard.plk.bak"), c.listReplaced) << c.what;
    EXPECT_EQ(fs::exists(dir / "WexPlakard.kfg.bak"), c.settingsReplaced) << c.what;
    if (c.listReplaced) {
      EXPECT_EQ(test::ReadAll(dir / "Plakard.plk.bak"), cut) << c.what;
    }
    if (c.settingsReplaced) {
      EXPECT_EQ(test::ReadAll(dir / "WexPlakard.kfg.bak"), foreign) << c.what;
    }
  }
}

TEST_F(ProgramTest, an_unread_file_that_cannot_be_kept_is_not_replaced) {
  // A folder in the way of the ".bak" name: the old file stays, and the changes are not written over it.
  test::WriteAll(dir / "Plakard.plk", std::string(68, 'x'));
  std::filesystem::create_directories(dir / "Plakard.plk.bak" / "belegt");
  Context ctx(ui, clock);
  const StartState start = StartProgram(ctx, dir.str());
  // Adding an entry is a change by the user, so without the blocked .bak the end would replace the
  // file.
  AppendEntry(ctx.actions, _listdat{});
  EndProgram(ctx, start, UnreadFiles::BackUpWhenChanged);
  EXPECT_EQ(test::ReadAll(dir / "Plakard.plk"), std::string(68, 'x'));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Plakard.plk.bak" / "belegt"));
}

TEST_F(ProgramTest, demo_is_a_complete_club_competition_from_either_source) {
  std::string error;
  ASSERT_TRUE(cli::CreateDemo((dir / "legacy").string(), sample::DataSource::LegacyFiles, error)) << error;
  ASSERT_TRUE(cli::CreateDemo((dir / "db").string(), sample::DataSource::Database, error)) << error;
  // Only the database source leaves a database file in the data folder.
  EXPECT_TRUE(std::filesystem::exists(dir / "db" / "daten" / "tarvisco.db"));
  EXPECT_FALSE(std::filesystem::exists(dir / "legacy" / "daten" / "tarvisco.db"));

  Competition legacy, db;
  ASSERT_TRUE(LoadCompetitionData(legacy, ui, (dir / "legacy" / "daten").string(), false));
  ASSERT_TRUE(LoadCompetitionData(db, ui, (dir / "db" / "daten").string(), false));
  EXPECT_EQ(legacy.participants.size(), 60u);
  EXPECT_EQ(legacy.homeTeams.size(), 10u);
  EXPECT_EQ(CountWithoutResult(legacy), 3);
  ASSERT_EQ(db.participants.size(), legacy.participants.size());
  for (std::size_t i = 0; i < db.participants.size(); ++i)
    EXPECT_EQ(0, std::memcmp(&db.participants[i], &legacy.participants[i], sizeof(_ergdateilist))) << i;

  Context ctx(ui, clock);
  const StartState start = StartProgram(ctx, (dir / "legacy").string());
  EXPECT_TRUE(start.configurationRead);
  EXPECT_TRUE(start.actionListRead);
  EXPECT_TRUE(start.competitionValid);
  ASSERT_EQ(ctx.actions.entries.size(), 9u);
  // kinds is indexed by art, so every entry of format 0 must have an art below 6; the test needs
  // all six kinds, and exactly one entry of format 1.
  bool kinds[6] = {};
  int text = 0;
  for (const _listdat& e : ctx.actions.entries) {
    EXPECT_EQ(e.markiert, 1);
    if (e.format == 0) kinds[e.art] = true;
    text += e.format == 1;
  }
  for (bool k : kinds) EXPECT_TRUE(k);
  EXPECT_EQ(text, 1);
}

}  // namespace
}  // namespace wex
