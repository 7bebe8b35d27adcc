// The team ranking settings dialog's rules and its host-team choice read from a real data folder.
#include "core/forms/team_settings_form.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "sample/tarvisco_writer.hpp"
#include "support/fakes.hpp"

namespace wex::forms {
namespace {

namespace fs = std::filesystem;

// Collects the names in list order, so one expectation checks a whole ordered choice.
std::vector<std::string> Names(const std::vector<_stmschlist>& teams) {
  std::vector<std::string> out;
  for (const auto& t : teams) out.push_back(t.name);
  return out;
}

// Checked next to the names, the numbers show which of two names that differ only in case ended up
// where.
std::vector<int> Numbers(const std::vector<_stmschlist>& teams) {
  std::vector<int> out;
  for (const auto& t : teams) out.push_back(t.nummer);
  return out;
}

// One WEXSTMSC.WID record: number, name from byte 2, byte 41 set to 1 for a deleted team.
std::string HomeTeamRecord(std::int16_t number, const std::string& name, bool deleted = false) {
  // The record starts as 42 zero bytes, so a shorter name stays zero-padded. Names must fit in
  // bytes 2 to 40, because byte 41 holds the deleted flag.
  std::string r(42, '\0');
  // Copies the 16-bit number into bytes 0 and 1 in the host's byte order.
  std::memcpy(r.data(), &number, 2);
  r.replace(2, name.size(), name);
  r[41] = deleted ? 1 : 0;
  return r;
}

// The file holds seven full records and a 20-byte tail. The expected result drops the team with an
// empty name (7), the deleted team (9) and the short tail, but keeps the team numbered 0. Letter
// case is ignored when sorting, and equal names keep their file order, so "adler" (5, read first)
// comes before "Adler" (3).
TEST(host_team_choices, the_legacy_file_gives_named_teams_ordered_ignoring_case_and_stays_untouched) {
  test::TempDir dir;
  const std::string file = HomeTeamRecord(2, "SV Tell") + HomeTeamRecord(5, "adler") + HomeTeamRecord(7, "") +
                           HomeTeamRecord(9, "Gelöscht"_w, true) + HomeTeamRecord(0, "Ohne Nummer") +
                           HomeTeamRecord(3, "Adler") + HomeTeamRecord(4, "bogen") +
                           std::string(20, 'x');  // a record cut short
  const fs::path path = dir / "WEXSTMSC.WID";
  test::WriteAll(path, file);
  // With the file read-only, any write by the reader would fail, and the checks below confirm that
  // permissions and bytes are unchanged.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);

  const auto teams = ReadHostTeamChoices(dir.str());
  EXPECT_EQ(Names(teams), (std::vector<std::string>{"adler", "Adler", "bogen", "Ohne Nummer", "SV Tell"}));
  EXPECT_EQ(Numbers(teams), (std::vector<int>{5, 3, 4, 0, 2}));
  // Tarvisco's folder is read, never changed.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(test::ReadAll(path), file);
  // Gives owner write permission back before the temporary folder is cleaned up.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

// In the database, number 0 ("Null") is left out, while the legacy file keeps it. Negative numbers
// such as -2 stay. The legacy file's team 4 must not appear at all. "SV a" (8) stays before "SV A"
// (6), as in the input.
TEST(host_team_choices, the_database_wins_and_leaves_out_teams_numbered_0) {
  test::TempDir dir;
  sample::CompetitionDescription d;
  d.homeTeams = {{3, "Zeil"}, {0, "Null"}, {-2, "Minus"}, {1, "ähnlich"_w}, {8, "SV a"}, {6, "SV A"}};
  // Without a written folder, the later checks would say nothing, so the test stops here.
  ASSERT_TRUE(sample::WriteTarviscoFolder(d, dir.str(), sample::DataSource::Database));
  // Written after the database, so both sources are present and the database must be the one
  // chosen.
  test::WriteAll(dir / "WEXSTMSC.WID", HomeTeamRecord(4, "Aus der alten Datei"));

  const auto teams = ReadHostTeamChoices(dir.str());
  EXPECT_EQ(Names(teams), (std::vector<std::string>{"Minus", "SV a", "SV A", "Zeil", "ähnlich"_w}));
  EXPECT_EQ(Numbers(teams), (std::vector<int>{-2, 8, 6, 3, 1}));
}

// An existing but empty folder and a path that does not exist both give an empty choice.
TEST(host_team_choices, a_folder_without_teams_gives_an_empty_choice) {
  test::TempDir dir;
  EXPECT_TRUE(ReadHostTeamChoices(dir.str()).empty());
  EXPECT_TRUE(ReadHostTeamChoices((dir / "fehlt").string()).empty());
}

TEST(host_team_choices, a_capital_a_comes_before_a_small_b) {
  // Ignoring case gives Adler, adler, bogen, Bogen (2, 3, 1, 4); plain byte order would put Bogen
  // before adler. Equal names keep their input order.
  std::vector<_stmschlist> teams = {{1, "bogen"}, {2, "Adler"}, {3, "adler"}, {4, "Bogen"}};
  SortHostTeamChoices(teams);
  EXPECT_EQ(Numbers(teams), (std::vector<int>{2, 3, 1, 4}));
}

class TeamSettingsTest : public ::testing::Test {
 protected:
  // Both plain structs are zeroed so every setting the tests leave alone starts at 0. Only target
  // 2 is chosen, so the dialog reads and writes index 2 of each per-target array.
  TeamSettingsTest() {
    std::memset(&config, 0, sizeof config);
    SetFieldText(config.scheiben[0].bezeichnung, "LG");
    SetFieldText(config.scheiben[2].bezeichnung, "LP");
    std::memset(&entry, 0, sizeof entry);
    entry.scheibe_gewaehlt[2] = 1;  // target 2 governs
  }
  // Which of the two additional fields have names decides the rows of comboBox1.
  void Name(const char* field1, const char* field2) {
    SetFieldText(config.zusatzfeld[0], field1);
    SetFieldText(config.zusatzfeld[1], field2);
  }
  // The brace pairs assigned to this limit are {max, aktiv}, as the shown maskEdit4 and
  // limitActive values confirm.
  _mw_zusatz_grenze& Limit(int field) { return entry.mw_einstellungen.mw_zusatz[2][field]; }

  _wettbewerbskonfig config;
  _listdat entry;
  // Show lists the teams in the given order and maps a host number to its index in this list.
  std::vector<_stmschlist> teams = {{4, "Adler"}, {2, "bogen"}, {9, "SV Tell"}};
  test::RecordingHelpViewer help;
};

TEST_F(TeamSettingsTest, show_and_confirm_the_governing_targets_settings) {
  Name("Senioren", "Auflage");
  _mw_einstellungen& mw = entry.mw_einstellungen;
  mw.mw_schuetzen[2] = 3;
  mw.mw_unmarkiert[2] = 1;
  mw.mw_heim_nummer[2] = 2;
  mw.mw_heim_wertung[2] = 2;
  Limit(0) = {2, 1};
  entry.mw_ausgabe = 2;
  entry.mw_startnr = 1;

  // Show maps mw_heim_nummer 2 to index 1 ("bogen"), mw_unmarkiert to radioGroup3 and mw_ausgabe
  // to radioGroup5.
  TeamSettingsForm form(config, teams, entry, help);
  TeamSettingsControls shown = form.Show();
  EXPECT_EQ(shown.maskEdit1, "3");
  EXPECT_EQ(shown.radioGroup3, 1);
  EXPECT_EQ(shown.comboBoxMschnamen, (std::vector<std::string>{"Adler", "bogen", "SV Tell"}));
  EXPECT_EQ(shown.comboBoxMschnamenIndex, 1);
  EXPECT_EQ(shown.hostHandling, 2);
  EXPECT_EQ(shown.comboBox1, (std::vector<std::string>{"Senioren", "Auflage"}));
  EXPECT_EQ(shown.comboBox1Index, 0);
  EXPECT_TRUE(shown.additionalFieldsEnabled);
  EXPECT_TRUE(shown.limitActive);
  EXPECT_EQ(shown.maskEdit4, "2");
  EXPECT_EQ(shown.radioGroup5, 2);
  EXPECT_FALSE(StartNumbersEnabled(shown));

  // An empty member edit is confirmed as 1, while an empty limit edit is confirmed as 0. Index 2
  // maps back to team number 9.
  shown.maskEdit1 = "";
  shown.radioGroup3 = 0;
  shown.comboBoxMschnamenIndex = 2;
  shown.hostHandling = 1;
  shown.limitActive = false;
  shown.maskEdit4 = "";
  shown.radioGroup5 = 0;
  shown.checkBoxMschWtgMitStartnr = false;
  form.Confirm(shown);
  EXPECT_EQ(+mw.mw_schuetzen[2], 1);
  EXPECT_EQ(mw.mw_unmarkiert[2], 0);
  EXPECT_EQ(+mw.mw_heim_nummer[2], 9);
  EXPECT_EQ(mw.mw_heim_wertung[2], 1);
  EXPECT_EQ(Limit(0).aktiv, 0);
  EXPECT_EQ(+Limit(0).max, 0);
  EXPECT_EQ(entry.mw_ausgabe, 0);
  EXPECT_EQ(entry.mw_startnr, 0);
  // Confirm writes only the governing target's slot.
  EXPECT_EQ(+mw.mw_schuetzen[0], 0);  // other targets untouched

  form.ShowHelp();
  EXPECT_EQ(help.topics, std::vector<std::string>{"WexPlakardListeneintragMschwertungEstlg.html"});
}

TEST_F(TeamSettingsTest, host_handling_values_choose_the_nearest_button) {
  struct Case {
    int stored;
    int shown;
  };
  // Stored values outside 0 to 2 are clamped to the nearest button: -1 becomes 0 and 7 becomes 2.
  for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{7, 2}}) {
    entry.mw_einstellungen.mw_heim_wertung[2] = static_cast<std::int8_t>(c.stored);
    TeamSettingsForm form(config, teams, entry, help);
    EXPECT_EQ(form.Show().hostHandling, c.shown) << c.stored;
  }
}

TEST_F(TeamSettingsTest, a_host_number_that_no_longer_exists_shows_no_team_and_is_kept) {
  // 77 matches no team, so Show selects nothing (-1). Confirm then keeps the stored number instead
  // of writing one from an empty selection.
  entry.mw_einstellungen.mw_heim_nummer[2] = 77;
  TeamSettingsForm form(config, teams, entry, help);
  TeamSettingsControls shown = form.Show();
  EXPECT_EQ(shown.comboBoxMschnamenIndex, -1);
  form.Confirm(shown);
  EXPECT_EQ(+entry.mw_einstellungen.mw_heim_nummer[2], 77);

  // No teams to choose from at all.
  TeamSettingsForm empty(config, {}, entry, help);
  shown = empty.Show();
  EXPECT_TRUE(shown.comboBoxMschnamen.empty());
  empty.Confirm(shown);
  EXPECT_EQ(+entry.mw_einstellungen.mw_heim_nummer[2], 77);
}

TEST_F(TeamSettingsTest, the_limits_of_each_additional_field_are_kept_apart) {
  {
    Name("Senioren", "Auflage");
    Limit(1) = {5, 1};
    TeamSettingsForm form(config, teams, entry, help);
    TeamSettingsControls shown = form.Show();
    shown.limitActive = true;
    shown.maskEdit4 = "2";
    shown.comboBox1Index = 1;
    form.ComboBox1Changed(shown);
    EXPECT_TRUE(shown.limitActive);
    EXPECT_EQ(shown.maskEdit4, "5");
    shown.limitActive = false;
    shown.comboBox1Index = 0;
    form.ComboBox1Changed(shown);
    EXPECT_EQ(shown.maskEdit4, "2");
    form.Confirm(shown);
    EXPECT_EQ(Limit(0).aktiv, 1);
    EXPECT_EQ(+Limit(0).max, 2);
    EXPECT_EQ(Limit(1).aktiv, 0);
    EXPECT_EQ(+Limit(1).max, 5);
  }
  {
    // Only the second field named: its row edits the second half of the limits.
    Name("", "Auflage");
    // The single row maps to field index 1, so limit 0's {8, 0} must survive Confirm.
    Limit(0) = {8, 0};
    Limit(1) = {0, 0};
    TeamSettingsForm form(config, teams, entry, help);
    TeamSettingsControls shown = form.Show();
    EXPECT_EQ(shown.comboBox1, std::vector<std::string>{"Auflage"});
    shown.limitActive = true;
    shown.maskEdit4 = "3";
    form.Confirm(shown);
    EXPECT_EQ(Limit(0).aktiv, 0);
    EXPECT_EQ(+Limit(0).max, 8);
    EXPECT_EQ(Limit(1).aktiv, 1);
    EXPECT_EQ(+Limit(1).max, 3);
  }
  {
    // No named field: the area is disabled and the limits stay exactly as stored.
    Name("", "");
    // aktiv 2 is not a checkbox state and max -5 is negative, yet both are shown and then written
    // back unchanged.
    Limit(0) = {-5, 2};
    TeamSettingsForm form(config, teams, entry, help);
    TeamSettingsControls shown = form.Show();
    EXPECT_FALSE(shown.additionalFieldsEnabled);
    EXPECT_EQ(shown.comboBox1Index, -1);
    EXPECT_EQ(shown.maskEdit4, "-5");
    form.Confirm(shown);
    EXPECT_EQ(Limit(0).aktiv, 2);
    EXPECT_EQ(+Limit(0).max, -5);
  }
}

TEST_F(TeamSettingsTest, a_new_entry_shows_the_members_of_the_competition_defaults) {
  // A stored 0 is shown and confirmed as 0. Only an empty edit turns into 1, as the first dialog
  // test shows.
  entry.mw_einstellungen.mw_schuetzen[2] = 0;
  TeamSettingsForm form(config, teams, entry, help);
  TeamSettingsControls shown = form.Show();
  EXPECT_EQ(shown.maskEdit1, "0");
  form.Confirm(shown);
  EXPECT_EQ(+entry.mw_einstellungen.mw_schuetzen[2], 0);
  shown.maskEdit1 = "4";
  form.Confirm(shown);
  EXPECT_EQ(+entry.mw_einstellungen.mw_schuetzen[2], 4);
}

}  // namespace
}  // namespace wex::forms
