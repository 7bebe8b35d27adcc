// wexplakard-cli settings end to end: listing the settings, setting them as the settings dialog's "OK", and
// refusing what does not fit without writing anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/actionlist/action_list_file.hpp"
#include "core/actionlist/configuration.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "support/cli_runner.hpp"
#include "support/fakes.hpp"

namespace wex {
namespace {

namespace fs = std::filesystem;

// Fixture for the settings tests: each test gets its own temporary directory, and SetUp runs the
// CLI's "demo" command there to create the start directory d. The helpers then read back d's
// configuration file kfg and action list plk, or snapshot every file in d.
struct SettingsCommandTest : ::testing::Test {
  test::TempDir dir;
  fs::path d = dir / "d";
  fs::path kfg = d / "WexPlakard.kfg";
  fs::path plk = d / "Plakard.plk";

  // ASSERT inside SetUp stops the test when "demo" fails, so no test body runs against a start
  // directory that was never created.
  void SetUp() override { ASSERT_EQ(test::RunCli(dir.path(), {"demo", "d"}).status, 0); }

  // Reads the configuration as it is stored on disk, not as the CLI printed it. EXPECT_TRUE is
  // used because ASSERT cannot return from a value-returning function. A failed read therefore
  // yields the zero-initialised record, and the field comparisons that follow fail as well.
  _cnfdat Stored() {
    _cnfdat cnf{};
    EXPECT_TRUE(ReadConfiguration(cnf, kfg.string()));
    return cnf;
  }

  // SetStartValues fills intdat from the start directory only to obtain the listenkennung that
  // ReadActionList needs. The result holds each entry's file name in list order.
  std::vector<std::string> ListFiles() {
    ActionList list;
    _intdat intdat;
    SetStartValues(intdat, d.string());
    EXPECT_TRUE(ReadActionList(list, intdat.listenkennung, plk.string()));
    std::vector<std::string> files;
    for (const auto& e : list.entries) files.emplace_back(FieldText(e.dateiname));
    return files;
  }

  // Every file of the start directory with its bytes, to show that nothing was written.
  std::map<std::string, std::string> StartDirectory() {
    // Keyed by file name, so comparing two snapshots with == catches any file added, removed or
    // changed in content, whatever order directory_iterator yields them in.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(d))
      if (e.is_regular_file()) files[e.path().filename().string()] = test::ReadAll(e.path());
    return files;
  }
};

TEST_F(SettingsCommandTest, lists_every_setting_by_its_field_name_with_the_password_masked) {
  // Stores a six-letter password and a title with an umlaut first. The listing must then show the
  // umlaut title unchanged and the password as eight asterisks, which does not reveal its length.
  ASSERT_EQ(test::RunCli(d, {"settings", "upload_passwort=geheim", "programmtitel=Schützenfest"}).status, 0);
  // The snapshot is taken after the setting run, so the later comparison covers only what the
  // listing itself might write.
  const auto before = StartDirectory();
  const auto r = test::RunCli(d, {"settings"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The stored paths are absolute paths under d, so the expected datenpfad, ausgabepfad and
  // css_datei lines are built from d.
  const std::string out = d.string() + "/ausgabe";
  EXPECT_EQ(r.out,
            "timer_sekunden=60\n"
            "datenpfad=" +
                d.string() +
                "/daten\n"
                "datenzeit=0\n"
                "ausgabepfad=" +
                out +
                "\n"
                "indexdatei=WexIndex.html\n"
                "timer_ein=0\n"
                "index_erstellen=1\n"
                "css_datei=" +
                d.string() +
                "/WexStandard.css\n"
                "auto_seitenwechsel=1\n"
                "wechselzeit=1\n"
                "programmtitel=Schützenfest\n"
                "seitenkette=1\n"
                "css_upload=0\n"
                "auto_scroll=1\n"
                "anzeige_tln_ohne_erg=1\n"
                "vorname_vor_nachname=0\n"
                "upload_benutzer=\n"
                "upload_passwort=********\n"
                "upload_server=\n"
                "upload_verzeichnis=\n"
                "upload_aktiv=0\n"
                "export_verzeichnis=\n");
  EXPECT_EQ(StartDirectory(), before);  // listing writes nothing, not even the protocol

  // A directory with no configuration at all: the command still exits 0, prints the default
  // values, notes "defaults" on stderr, and leaves the directory empty, so it creates no
  // configuration file.
  test::TempDir empty;
  const auto fresh = test::RunCli(empty.path(), {"settings"});
  EXPECT_EQ(fresh.status, 0);
  EXPECT_NE(fresh.out.find("programmtitel=Plakard 1\n"), std::string::npos);
  EXPECT_NE(fresh.err.find("defaults"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(empty.path()));
}

// Each named value is normalised as the settings dialog's OK does, and the stored result is
// printed. For example, timer_sekunden 0 becomes 60 and wechselzeit 25 becomes 10. Index file
// "abc" becomes WexIndex.html and title "ab" becomes "Plakard ". The server is cut at its first
// slash, "//a/b//" becomes "/a/b", and upload_aktiv drops back to 0 because no password is set.
TEST_F(SettingsCommandTest, sets_fields_with_the_normalisation_of_the_dialogs_ok) {
  const auto r = test::RunCli(
      d, {"settings", "timer_sekunden=0", "wechselzeit=25", "indexdatei=abc", "programmtitel=ab",
          "upload_server=ftp.verein.de/ergebnisse", "upload_verzeichnis=//a/b//", "upload_benutzer=verein",
          "upload_aktiv=1", "css_upload=1", "vorname_vor_nachname=1", "ausgabepfad=" + (d / "web").string()});
  // Streams stderr on failure, so a refused argument shows its message in the test output.
  EXPECT_EQ(r.status, 0) << r.err;
  // The stored values, as the dialog would show them after "OK".
  EXPECT_EQ(r.out,
            "timer_sekunden=60\nwechselzeit=10\nindexdatei=WexIndex.html\nprogrammtitel=Plakard \n"
            "upload_server=ftp.verein.de\nupload_verzeichnis=/a/b\nupload_benutzer=verein\n"
            "upload_aktiv=0\ncss_upload=1\nvorname_vor_nachname=1\nausgabepfad=" +
                (d / "web").string() + "\n");
  // Read back from the file, so the normalised values are checked as written and not only as
  // printed.
  const _cnfdat cnf = Stored();
  EXPECT_EQ(cnf.timer_sekunden, 60);
  EXPECT_EQ(cnf.wechselzeit, 10);
  EXPECT_EQ(FieldText(cnf.indexdatei), "WexIndex.html");
  EXPECT_EQ(FieldText(cnf.programmtitel), "Plakard ");
  EXPECT_EQ(FieldText(cnf.upload_server), "ftp.verein.de");
  EXPECT_EQ(FieldText(cnf.upload_verzeichnis), "/a/b");
  EXPECT_EQ(cnf.upload_aktiv, 0);  // no password
  EXPECT_EQ(cnf.css_upload, 1);
  EXPECT_EQ(cnf.vorname_vor_nachname, 1);
  EXPECT_EQ(FieldText(cnf.datenpfad), (d / "daten").string());  // not named: unchanged
  // The list files follow the output folder, keeping their names.
  const auto files = ListFiles();
  // The demo list has nine entries. The first and last are checked to show that all of them moved
  // into d/web while keeping their names, WexErg1.html through WexErg9.txt.
  ASSERT_EQ(files.size(), 9u);
  EXPECT_EQ(files[0], (d / "web" / "WexErg1.html").string());
  EXPECT_EQ(files[8], (d / "web" / "WexErg9.txt").string());

  // With --keep-list-paths only the configuration's ausgabepfad changes. The list entries still
  // point into d/web from the previous run.
  ASSERT_EQ(test::RunCli(d, {"settings", "--keep-list-paths", "ausgabepfad=/srv/x"}).status, 0);
  EXPECT_EQ(FieldText(Stored().ausgabepfad), "/srv/x");
  EXPECT_EQ(ListFiles()[0], (d / "web" / "WexErg1.html").string());
}

TEST_F(SettingsCommandTest, unknown_names_and_values_that_do_not_fit_are_refused_and_nothing_is_written) {
  const auto before = StartDirectory();
  // Each argument list must be refused. The cases are an unknown name, a known name without "=", a
  // flag value of 2, timer values 90 and 6000, a change time of 1000 and one that is not a number,
  // a 50-character title, a 21-character password, a title with Ł (which has no CP1252 byte), an
  // unknown option, and an output path too long for the list file names. The mixed case shows that
  // a valid value given before a bad one is not written either.
  const std::vector<std::vector<std::string>> refused = {
      {"settings", "farbe=rot"},
      {"settings", "seitenkette=0"},
      {"settings", "programmtitel"},
      {"settings", "auto_scroll=2"},
      {"settings", "timer_sekunden=90"},
      {"settings", "timer_sekunden=6000"},
      {"settings", "wechselzeit=1000"},
      {"settings", "wechselzeit=x"},
      {"settings", "programmtitel=" + std::string(50, 'T')},
      {"settings", "upload_passwort=" + std::string(21, 'p')},
      {"settings", "programmtitel=Łódź"},
      {"settings", "--frei"},
      // A good value first: nothing of it is written either.
      {"settings", "programmtitel=Halle", "indexdatei=" + std::string(100, 'i')},
      {"settings", "ausgabepfad=" + std::string(495, 'o')},  // the list file names would not fit
  };
  // Every run starts from the same untouched directory, and each must exit with status 2 and a
  // non-empty message.
  for (const auto& args : refused) {
    const auto r = test::RunCli(d, args);
    EXPECT_EQ(r.status, 2) << args.back() << r.err;
    EXPECT_NE(r.err, "") << args.back();
  }
  // One snapshot comparison after all runs covers every refused case together.
  EXPECT_EQ(StartDirectory(), before);

  // The overlong output path is reported by naming the first list entry that would not fit. With
  // --keep-list-paths the list entries are not rewritten, so the same path is accepted with status
  // 0; this final run does write.
  const auto tooLong = test::RunCli(d, {"settings", "ausgabepfad=" + std::string(495, 'o')});
  EXPECT_NE(tooLong.err.find("list entry 1 (WexErg1.html)"), std::string::npos) << tooLong.err;
  EXPECT_EQ(test::RunCli(d, {"settings", "--keep-list-paths", "ausgabepfad=" + std::string(495, 'o')}).status,
            0);
}

// A configuration file with another header text followed by zero bytes: the command exits 1, says
// the file is left as it is, and changes nothing in d.
TEST_F(SettingsCommandTest, a_foreign_configuration_is_left_as_it_is) {
  test::WriteAll(kfg, std::string("WexPlakard_CnfDat_V0404") + std::string(2909, '\0'));
  const auto before = StartDirectory();
  const auto r = test::RunCli(d, {"settings", "programmtitel=Halle"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("left as it is"), std::string::npos);
  EXPECT_EQ(StartDirectory(), before);
}

}  // namespace
}  // namespace wex
