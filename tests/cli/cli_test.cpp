// wexplakard-cli end to end: the demo, generation, complete output, usage and the upload after a run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/actionlist/configuration.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "support/cli_runner.hpp"
#include "support/fakes.hpp"
#include "support/ftp_server.hpp"

namespace wex {
namespace {

namespace fs = std::filesystem;

// Runs the command-line program as a separate process through test::RunCli or test::BackgroundCli,
// in a fresh TempDir, usually after creating a demo folder there. The tests then check the exit
// status, the text on standard error and the files left on disk. Status 0 means success, 1 a
// failure during the run such as a refused login, and 2 a usage error or a refused path. The
// upload fixture pairs each test with a loopback FTP server and rewrites the demo settings to
// point at it. FileNames sorts the listing because directory_iterator gives no fixed order.
std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(cli, demo_pages_are_the_same_from_both_sources_and_on_every_run) {
  test::TempDir dir;
  // Both demo folders hold the same competition, one read from the legacy files and one from a
  // database, so their generated pages must match byte for byte.
  ASSERT_EQ(test::RunCli(dir.path(), {"demo", "legacy"}).status, 0);
  ASSERT_EQ(test::RunCli(dir.path(), {"demo", "--database", "db"}).status, 0);
  const auto legacy = test::RunCli(dir / "legacy", {"generate"});
  EXPECT_EQ(legacy.status, 0) << legacy.err;
  // Gen counts the generation runs of this one process, so a single generate reports 1.
  EXPECT_EQ(legacy.err, "Gen: 1\n");
  EXPECT_EQ(test::RunCli(dir / "db", {"generate"}).status, 0);

  const std::vector<std::string> expected = {
      "Logo.png",     "Plakard.js",   "Refreshindex.txt", "WexErg1.html",    "WexErg2.html",
      "WexErg3.html", "WexErg4.html", "WexErg5.html",     "WexErg6.html",    "WexErg7.html",
      "WexErg8.html", "WexErg9.txt",  "WexIndex.html",    "WexStandard.css", "groebenfalter.html"};
  // ASSERT rather than EXPECT, so the loop below compares the same set of files in both folders.
  ASSERT_EQ(FileNames(dir / "legacy" / "ausgabe"), expected);
  for (const auto& name : expected) {  // the style sheet's date, too, is SOURCE_DATE_EPOCH's
    EXPECT_EQ(test::ReadAll(dir / "legacy" / "ausgabe" / name), test::ReadAll(dir / "db" / "ausgabe" / name))
        << name;
  }
  const std::string first = test::ReadAll(dir / "legacy" / "ausgabe" / "WexErg3.html");
  // WexErg3.html does not hold the run counter, so a second run must reproduce it exactly.
  EXPECT_EQ(test::RunCli(dir / "legacy", {"generate"}).status, 0);
  EXPECT_EQ(test::ReadAll(dir / "legacy" / "ausgabe" / "WexErg3.html"), first);
  // One literal table cell and the footer line fix the exact HTML of the page, including the time
  // taken from the program's clock.
  EXPECT_NE(first.find("<td class=\"dunkel\" style=\"text-align: center; width: 40px;\">1<br></td>"),
            std::string::npos);
  EXPECT_NE(first.find("Diese Seite wurde am 9.12.2026,  7:05 von WexPlakard.exe erstellt"),
            std::string::npos);

  // Two program starts and two participation lists in the protocol, each line ending in CR alone.
  EXPECT_EQ(test::ReadAll(dir / "legacy" / "TlnProtokoll.csv"),
            "Time; Tln ohne Erg; Tln gesamt\r09.12.2026/ 7:05; 3; 60\r"
            "Time; Tln ohne Erg; Tln gesamt\r09.12.2026/ 7:05; 3; 60\r");
}

TEST(cli, export_writes_the_complete_output_in_the_form_of_the_extension) {
  test::TempDir dir;
  ASSERT_EQ(test::RunCli(dir.path(), {"demo", "d"}).status, 0);
  // The extension of file chooses the output format, and begins and ends are the text the written
  // file must start and finish with.
  struct Case {
    const char* file;
    const char* begins;
    const char* ends;
  };
  const Case cases[] = {
      {"gesamt.html", "<!DOCTYPE HTML", "</html>\r\n"},
      {"gesamt.txt", "Schützengesellschaft"_w, "(www.groebenfalter.de)"},
      {"gesamt.tex", "\\documentclass", "\\end{document}"},
  };
  for (const Case& c : cases) {
    const auto r = test::RunCli(dir / "d", {"export", c.file});
    EXPECT_EQ(r.status, 0) << c.file << r.err;
    EXPECT_NE(r.err.find("Meldung: Datei"), std::string::npos) << r.err;
    const std::string text = test::ReadAll(dir / "d" / c.file);
    // rfind with position 0 can only match at the start, so this is a starts-with test.
    EXPECT_EQ(text.rfind(c.begins, 0), 0u) << c.file;
    // The size floor rejects a file that has the right start and end but almost nothing between
    // them.
    EXPECT_TRUE(text.size() > 1000 && text.ends_with(c.ends)) << c.file;
  }
  // An extension that no format handles is a usage error with status 2, not a failed run.
  EXPECT_EQ(test::RunCli(dir / "d", {"export", "gesamt.pdf"}).status, 2);
}

TEST(cli, paths_with_umlauts_reach_the_file_system_as_their_characters) {
  test::TempDir dir;
  ASSERT_EQ(test::RunCli(dir.path(), {"demo", "Prüf"}).status, 0);
  // The u8 literal gives the filesystem the UTF-8 characters that the command line passed.
  const fs::path demo = dir.path() / u8"Prüf";
  // Exactly one entry, so the umlaut folder was not also created under a second, differently
  // encoded name.
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"Prüf"});

  // The settings hold the folders as Windows-1252 text, and what shows them converts them back.
  _cnfdat cnf{};
  ASSERT_TRUE(ReadConfiguration(cnf, test::Field(demo / "WexPlakard.kfg")));
  // The expected text is converted with _w, because the settings store the folders in
  // Windows-1252.
  EXPECT_EQ(std::string(FieldText(cnf.datenpfad)), dir.str() + "/Prüf/daten"_w);
  EXPECT_EQ(std::string(FieldText(cnf.ausgabepfad)), dir.str() + "/Prüf/ausgabe"_w);
  EXPECT_EQ(std::string(FieldText(cnf.css_datei)), dir.str() + "/Prüf/WexStandard.css"_w);

  const auto generated = test::RunCli(demo, {"generate"});
  EXPECT_EQ(generated.status, 0) << generated.err;
  EXPECT_TRUE(fs::exists(demo / "ausgabe" / "WexIndex.html"));
  EXPECT_TRUE(fs::exists(demo / "ausgabe" / "WexStandard.css"));

  // A file name from the command line keeps its characters, and the message shows them.
  const auto exported = test::RunCli(demo, {"export", "Schützen.txt"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_TRUE(fs::exists(demo / u8"Schützen.txt"));
  EXPECT_EQ(exported.err, "Meldung: Datei Schützen.txt erfolgreich gespeichert!\n");
  // An absolute name is kept as given, and the message shows it unchanged.
  const std::string absolute = (demo / u8"Königsschießen.html").string();
  const auto inFolder = test::RunCli(demo, {"export", absolute});
  EXPECT_EQ(inFolder.status, 0) << inFolder.err;
  EXPECT_EQ(inFolder.err, "Meldung: Datei " + absolute + " erfolgreich gespeichert!\n");
  // After both exports, the settings hold the demo folder, with a trailing slash, as the export
  // folder.
  ASSERT_TRUE(ReadConfiguration(cnf, test::Field(demo / "WexPlakard.kfg")));
  EXPECT_EQ(std::string(FieldText(cnf.export_verzeichnis)), dir.str() + "/Prüf/"_w);
}

TEST(cli, paths_that_windows_1252_cannot_hold_are_refused_and_nothing_is_written) {
  test::TempDir dir;
  const std::string refusal =
      "enthält Zeichen, die WexPlakard nicht speichern kann! Bitte einen anderen Namen wählen.";

  const auto demo = test::RunCli(dir.path(), {"demo", "Łódź"});
  EXPECT_EQ(demo.status, 2);
  // The message shows each character that Windows-1252 cannot hold as '?', and the demo command
  // creates no folder.
  EXPECT_EQ(demo.err, "wexplakard-cli: Der Pfad " + dir.str() + "/?ód? " + refusal + "\n");
  EXPECT_TRUE(fs::is_empty(dir.path()));

  const fs::path foreign = dir.path() / u8"Łódź";
  fs::create_directory(foreign);
  // Every command that works inside a folder checks that folder's name first, with or without
  // arguments.
  const std::vector<std::vector<std::string>> commands = {
      {"generate"}, {"watch"}, {"serve"}, {"settings"}, {"settings", "wechselzeit=5"}};
  for (const auto& command : commands) {
    const auto r = test::RunCli(foreign, command);
    EXPECT_EQ(r.status, 2) << command.back();
    EXPECT_EQ(r.err, "wexplakard-cli: Der Pfad " + dir.str() + "/?ód? " + refusal + "\n") << command.back();
  }
  EXPECT_TRUE(fs::is_empty(foreign));

  // The name is refused before the program starts: not even the protocol line is written.
  ASSERT_EQ(test::RunCli(dir.path(), {"demo", "d"}).status, 0);
  const auto exported = test::RunCli(dir / "d", {"export", "Łódź.txt"});
  EXPECT_EQ(exported.status, 2);
  // An export name is checked on its own, so the message shows the relative name and not a full
  // path.
  EXPECT_EQ(exported.err, "wexplakard-cli: Der Pfad ?ód?.txt " + refusal + "\n");
  EXPECT_FALSE(fs::exists(dir / "d" / u8"Łódź.txt"));
  EXPECT_FALSE(fs::exists(dir / "d" / "TlnProtokoll.csv"));
}

TEST(cli, usage) {
  test::TempDir dir;
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{}, 2},
      {{"--help"}, 0},
      {{"generate", "--help"}, 0},
      {{"export", "--help"}, 0},
      {{"demo", "--help"}, 0},
      {{"watch", "--help"}, 0},
      {{"frobnicate"}, 2},
      {{"generate", "now"}, 2},
      {{"export"}, 2},
      {{"demo"}, 2},
      {{"watch", "--interval", "0"}, 2},
  };
  for (const Case& c : cases) {
    const auto r = test::RunCli(dir.path(), c.args);
    // args may be empty, so the failure message uses the first word only when it exists.
    EXPECT_EQ(r.status, c.status) << (c.args.empty() ? "" : c.args[0]) << " " << c.args.size();
    EXPECT_FALSE((c.status == 0 ? r.out : r.err).empty());
  }
  // Usage errors touch nothing in the start directory.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

struct CliUploadTest : ::testing::Test {
  test::TempDir dir;
  test::TempDir home;
  std::unique_ptr<test::LoopbackFtpServer> server;

  // The home folder must hold ergebnisse before the server serves it, and the server must be
  // running before any test enables the upload.
  void SetUp() override {
    fs::create_directory(home / "ergebnisse");
    // The server accepts only this user and password, so EnableUpload can pass either the matching
    // password or a wrong one.
    server = std::make_unique<test::LoopbackFtpServer>("verein", "geheim:42", home.path());
    ASSERT_TRUE(server->ok()) << server->error();
    ASSERT_EQ(test::RunCli(dir.path(), {"demo", "d"}).status, 0);
  }

  // Reads the demo settings, points the upload at the loopback server's address and port and at
  // /ergebnisse, switches the upload on and writes the settings back, so the next generate
  // uploads.
  void EnableUpload(const std::string& password) {
    _cnfdat cnf{};
    const auto kfg = (dir / "d" / "WexPlakard.kfg").string();
    ASSERT_TRUE(ReadConfiguration(cnf, kfg));
    SetUploadAccount(cnf, "verein", password, "127.0.0.1:" + std::to_string(server->port()));
    SetUploadDirectory(cnf, "/ergebnisse");
    cnf.upload_aktiv = 1;
    ASSERT_TRUE(WriteConfiguration(cnf, kfg));
  }
};

TEST_F(CliUploadTest, generate_uploads_the_pages_after_the_run) {
  EnableUpload("geheim:42");
  const auto r = test::RunCli(dir / "d", {"generate"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Eleven of the fifteen generated files are uploaded; Logo.png, WexErg9.txt, WexStandard.css and
  // groebenfalter.html stay local.
  const std::vector<std::string> uploaded = {
      "Plakard.js",   "Refreshindex.txt", "WexErg1.html", "WexErg2.html", "WexErg3.html", "WexErg4.html",
      "WexErg5.html", "WexErg6.html",     "WexErg7.html", "WexErg8.html", "WexIndex.html"};
  EXPECT_EQ(FileNames(home / "ergebnisse"), uploaded);
  for (const auto& name : uploaded)
    EXPECT_EQ(test::ReadAll(home / "ergebnisse" / name), test::ReadAll(dir / "d" / "ausgabe" / name)) << name;
  // The reported count matches the eleven names above, and no upload failed.
  EXPECT_NE(r.err.find("Upload beendet: 11 Dateien gesendet, 0 fehlgeschlagen"), std::string::npos) << r.err;
}

TEST_F(CliUploadTest, a_failed_login_ends_with_status_1_and_never_shows_the_password) {
  EnableUpload("falsch-Passwort");
  const auto r = test::RunCli(dir / "d", {"generate"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Fehler: Konnte keine Verbindung herstellen!"), std::string::npos) << r.err;
  // The error text names the failed connection but never repeats the password from the settings.
  EXPECT_EQ(r.err.find("falsch-Passwort"), std::string::npos);
  // A refused login sends nothing, yet the pages were still generated.
  EXPECT_TRUE(fs::is_empty(home / "ergebnisse"));
  // The pages themselves were written.
  EXPECT_TRUE(fs::exists(dir / "d" / "ausgabe" / "WexErg1.html"));
}

}  // namespace
}  // namespace wex

namespace wex {
namespace {

// Waits up to ten seconds for the file to hold the text.
bool WaitForContent(const fs::path& file, const std::string& text) {
  // A hundred tries 100 ms apart make the ten seconds, and only an exact match of the whole file
  // ends the wait early.
  for (int i = 0; i < 100; ++i) {
    if (test::ReadAll(file) == text) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

TEST(cli, watch_regenerates_when_the_data_changed_and_ends_on_sigterm) {
  test::TempDir dir;
  ASSERT_EQ(test::RunCli(dir.path(), {"demo", "d"}).status, 0);
  // The process keeps running in the background until Stop, which returns its exit status.
  test::BackgroundCli watch(dir / "d", {"watch", "--interval", "1"});
  const auto counter = dir / "d" / "ausgabe" / "Refreshindex.txt";
  EXPECT_TRUE(WaitForContent(counter, "1"));  // the immediate run
  // A newer data file makes a later tick generate again.
  const auto data = dir / "d" / "daten" / "WEXTLERG.WID";
  // Only the modification time moves, one hour ahead, so the data stay the same and only their
  // newer time can start the second run.
  fs::last_write_time(data, fs::last_write_time(data) + std::chrono::hours(1));
  EXPECT_TRUE(WaitForContent(counter, "2"));
  EXPECT_EQ(watch.Stop(), 0);
  const std::string err = watch.err();
  // The watch reports its interval with the timer shown as on, and it says Timer beendet last when
  // it ends.
  EXPECT_NE(err.find("Timer:  1 Sek.(EIN)"), std::string::npos) << err;
  EXPECT_NE(err.find("Gen: 2"), std::string::npos) << err;
  EXPECT_TRUE(err.ends_with("Timer beendet\n")) << err;
  // The stored timer state is the user's, not the watch command's.
  _cnfdat cnf{};
  ASSERT_TRUE(ReadConfiguration(cnf, (dir / "d" / "WexPlakard.kfg").string()));
  EXPECT_EQ(cnf.timer_ein, 0);
}

}  // namespace
}  // namespace wex
