// The settings dialog's rules: loading, the normalisation of "OK", the values stored at once, the folder
// browser and tests, the sample style sheet and the help topics.
#include "core/forms/settings_form.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/actionlist/action_list_file.hpp"
#include "core/actionlist/configuration.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/output/companion_files.hpp"
#include "core/platform/cp1252.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"

namespace wex::forms {
namespace {

namespace fs = std::filesystem;
using platform::MessageIcon;

// The platform's separator is used in the expected names because moved list files are joined to
// the output folder with it.
const std::string kSep(1, static_cast<char>(fs::path::preferred_separator));

// form is declared before dir, but the constructor body runs after every member exists, so
// SetStartValues can use dir.
struct SettingsFormTest : ::testing::Test, test::ContextFixture<> {
  StartState start;
  test::FakeFileDialogs dialogs;
  test::RecordingHelpViewer help;
  SettingsForm form{ctx, start, dialogs, help};
  test::TempDir dir;

  SettingsFormTest() {
    // Start values rooted at dir: the loaded data folder and the first folder browser start there.
    // The configuration file does not exist until a Store writes it.
    SetStartValues(ctx.intdat, dir.str());
    ApplyConfigurationDefaults(ctx.cnf, ctx.intdat);
  }

  // Builds an entry with only the file name and the two texts set. The returned reference stays
  // valid only until the next entry is pushed.
  _listdat& AddEntry(const std::string& fileName, const char* text1 = "Liste") {
    _listdat e{};
    SetFieldText(e.dateiname, fileName);
    SetFieldText(e.text1, text1);
    SetFieldText(e.text2, "alle Klassen");
    ctx.actions.entries.push_back(e);
    return ctx.actions.entries.back();
  }

  // Loads the dialog from the present ctx into fresh controls.
  SettingsControls Loaded() {
    SettingsControls shown;
    form.Load(shown);
    return shown;
  }
};

TEST_F(SettingsFormTest, loading_shows_minutes_clamps_the_change_time_in_the_record_and_follows_the_flags) {
  ctx.cnf.timer_sekunden = 300;
  struct Case {
    int stored, shown;
  };
  // Stored change times are clamped into 1..10: 0 shows as 1, 25 as 10, and 7 stays 7. The clamped
  // value is also written back into ctx.cnf.
  for (const Case c : {Case{0, 1}, Case{25, 10}, Case{7, 7}}) {
    ctx.cnf.wechselzeit = c.stored;
    const SettingsControls shown = Loaded();
    // 300 seconds show as "5" minutes.
    EXPECT_EQ(shown.editMinuten, "5");
    EXPECT_EQ(shown.editWechselzeit, std::to_string(c.shown)) << c.stored;
    EXPECT_EQ(ctx.cnf.wechselzeit, c.shown) << c.stored;
  }

  ctx.cnf.auto_seitenwechsel = 0;
  ctx.cnf.upload_aktiv = 0;
  SettingsControls shown = Loaded();
  EXPECT_FALSE(shown.editWechselzeitEnabled);
  EXPECT_FALSE(shown.checkBox6Visible);
  // The target path group is off while there is no entry whose file could be moved.
  EXPECT_FALSE(shown.zielpfadGroupEnabled);  // no entries to move

  ctx.cnf.auto_seitenwechsel = 1;
  ctx.cnf.upload_aktiv = 1;
  AddEntry("a.html");
  shown.checkBox3 = false;  // the dialog's own state survives a new show
  // Loading into existing controls refreshes their values but keeps the dialog's own check box 3.
  form.Load(shown);
  EXPECT_TRUE(shown.editWechselzeitEnabled);
  EXPECT_TRUE(shown.checkBox6Visible);
  EXPECT_TRUE(shown.zielpfadGroupEnabled);
  EXPECT_FALSE(shown.checkBox3);
  EXPECT_EQ(shown.edit5, "WexIndex.html");
  EXPECT_EQ(shown.edit6, "Plakard 1");
  EXPECT_EQ(shown.edit1, dir.str());
}

TEST_F(SettingsFormTest, ok_replaces_short_names_and_brings_the_numbers_into_range) {
  struct Case {
    const char* index;
    const char* title;
    const char* minutes;
    const char* change;
    const char* storedIndex;
    const char* storedTitle;
    int seconds;
    int wechselzeit;
  };
  // "abc" as an index name and "ab" as a title are too short and take the defaults, while "a.ht"
  // and the title "abc" are kept. 0 minutes becomes 60 seconds and 99 minutes becomes 5940. Change
  // times 0 and 25 clamp to 1 and 10. Empty edits act like the short ones.
  const Case cases[] = {
      {"abc", "ab", "0", "0", "WexIndex.html", "Plakard ", 60, 1},
      {"a.ht", "abc", "99", "25", "a.ht", "abc", 5940, 10},
      {"", "", "", "", "WexIndex.html", "Plakard ", 60, 1},
      {"Halle.html", "Halle 2", "5", "7", "Halle.html", "Halle 2", 300, 7},
  };
  for (const Case& c : cases) {
    SettingsControls entered = Loaded();
    entered.edit5 = c.index;
    entered.edit6 = c.title;
    entered.editMinuten = c.minutes;
    entered.editWechselzeit = c.change;
    StoreSettingsControls(ctx, entered);
    EXPECT_EQ(FieldText(ctx.cnf.indexdatei), c.storedIndex) << c.index;
    EXPECT_EQ(FieldText(ctx.cnf.programmtitel), c.storedTitle) << c.title;
    EXPECT_EQ(ctx.cnf.timer_sekunden, c.seconds) << c.minutes;
    EXPECT_EQ(ctx.cnf.wechselzeit, c.wechselzeit) << c.change;
  }
}

TEST_F(SettingsFormTest, ok_cuts_the_server_at_the_first_slash_and_normalises_the_directory_on_its_own) {
  struct Case {
    const char* server;
    const char* directory;
    const char* storedServer;
    const char* storedDirectory;
  };
  // The server is cut at its first slash, so "/ftp" leaves nothing. The directory gets one leading
  // slash and loses doubled and trailing slashes; a directory of slashes only is stored empty.
  const Case cases[] = {
      {"ftp.verein.de/ergebnisse", "ergebnisse", "ftp.verein.de", "/ergebnisse"},
      {"ftp.verein.de", "//a/b//", "ftp.verein.de", "/a/b"},
      {"ftp.verein.de/", "/", "ftp.verein.de", ""},
      {"/ftp", "", "", ""},
      {"a/b/c", "///", "a", ""},
      {"host", "x/", "host", "/x"},
  };
  for (const Case& c : cases) {
    SettingsControls entered = Loaded();
    entered.editUploadServername = c.server;
    entered.editUploadServerpfad = c.directory;
    StoreSettingsControls(ctx, entered);
    EXPECT_EQ(FieldText(ctx.cnf.upload_server), c.storedServer) << c.server;
    EXPECT_EQ(FieldText(ctx.cnf.upload_verzeichnis), c.storedDirectory) << c.directory;
  }
  // The longest directory the edit takes still fits with the slash put in front.
  SettingsControls entered = Loaded();
  // kServerDirectoryLength characters plus the leading slash must still fit into the record field.
  entered.editUploadServerpfad = std::string(kServerDirectoryLength, 'd');
  StoreSettingsControls(ctx, entered);
  EXPECT_EQ(FieldText(ctx.cnf.upload_verzeichnis), "/" + entered.editUploadServerpfad);
}

TEST_F(SettingsFormTest, ok_switches_the_upload_off_while_the_account_is_incomplete) {
  struct Case {
    const char* user;
    const char* password;
    const char* server;
    bool box;
    int stored;
  };
  // The upload stays on only with a user, a password, a server left after cutting, and the box
  // checked; "/x" cuts to an empty server. The style sheet upload follows checkBox6 in every case.
  const Case cases[] = {
      {"verein", "", "ftp.verein.de", true, 0},
      {"", "geheim", "ftp.verein.de", true, 0},
      {"verein", "geheim", "/x", true, 0},
      {"verein", "geheim", "ftp.verein.de", true, 1},
      {"verein", "geheim", "ftp.verein.de", false, 0},
  };
  for (const Case& c : cases) {
    SettingsControls entered = Loaded();
    entered.editUploadBenutzername = c.user;
    entered.editUploadPw = c.password;
    entered.editUploadServername = c.server;
    entered.checkBox4 = c.box;
    entered.checkBox6 = true;
    StoreSettingsControls(ctx, entered);
    EXPECT_EQ(ctx.cnf.upload_aktiv, c.stored) << c.user << "/" << c.password << "/" << c.server;
    EXPECT_EQ(ctx.cnf.css_upload, 1);
  }
}

TEST_F(SettingsFormTest, ok_stores_every_control_and_writes_the_action_list_and_the_configuration) {
  AddEntry("D:\\alt\\Liste1.html");
  ctx.cnf.index_erstellen = 0;
  ctx.cnf.seitenkette = 0;
  // Index creation and the page chain are 0 before Store and 1 after it, though no control for
  // them is set here.
  SettingsControls entered = Loaded();
  entered.edit1 = "C:\\Tarvisco\\Daten";
  entered.edit2 = "E:\\web";
  entered.edit4 = "C:\\css\\Halle.css";
  entered.checkBoxAnzeigeTlnOhneErg = true;
  entered.checkBoxAutoSeitenwechsel = true;
  entered.checkboxScrollcode = true;
  entered.checkBoxVnvorNn = true;
  entered.edit6 = "Schützenfest"_w;
  // Store takes over every control, moves the entry's file into the new output folder and writes
  // both files.
  form.Store(entered);

  EXPECT_EQ(FieldText(ctx.cnf.datenpfad), "C:\\Tarvisco\\Daten");
  EXPECT_EQ(FieldText(ctx.cnf.ausgabepfad), "E:\\web");
  EXPECT_EQ(FieldText(ctx.cnf.css_datei), "C:\\css\\Halle.css");
  EXPECT_EQ(FieldText(ctx.cnf.programmtitel), "Schützenfest"_w);
  EXPECT_EQ(ctx.cnf.anzeige_tln_ohne_erg, 1);
  EXPECT_EQ(ctx.cnf.auto_seitenwechsel, 1);
  EXPECT_EQ(ctx.cnf.auto_scroll, 1);
  EXPECT_EQ(ctx.cnf.vorname_vor_nachname, 1);
  EXPECT_EQ(ctx.cnf.index_erstellen, 1);
  EXPECT_EQ(ctx.cnf.seitenkette, 1);
  EXPECT_EQ(FieldText(ctx.actions.entries[0].dateiname), "E:\\web" + kSep + "Liste1.html");
  EXPECT_TRUE(ui.messages.empty());

  // Both files hold what is in memory.
  EXPECT_EQ(test::ReadAll(ctx.intdat.konfigurationsdatei),
            std::string(reinterpret_cast<const char*>(&ctx.cnf), sizeof ctx.cnf));
  // The configuration file holds the raw bytes of ctx.cnf. The action list is written to the
  // last-list path and reads back with the moved name.
  ActionList reread;
  ASSERT_TRUE(ReadActionList(reread, ctx.intdat.listenkennung, ctx.intdat.letzte_liste));
  ASSERT_EQ(reread.entries.size(), 1u);
  EXPECT_EQ(FieldText(reread.entries[0].dateiname), "E:\\web" + kSep + "Liste1.html");
}

TEST_F(SettingsFormTest, ok_leaves_a_file_that_could_not_be_taken_over_at_start_as_it_was) {
  test::WriteAll(ctx.intdat.konfigurationsdatei, "WexPlakard_CnfDat_V0404 of an older version");
  test::WriteAll(ctx.intdat.letzte_liste, "a cut action list");
  // Both keep flags stand for files the start could not take over. Store then leaves those files
  // byte for byte as they were.
  start.configurationKeep = true;
  start.actionListKeep = true;
  form.Store(Loaded());
  EXPECT_EQ(test::ReadAll(ctx.intdat.konfigurationsdatei), "WexPlakard_CnfDat_V0404 of an older version");
  EXPECT_EQ(test::ReadAll(ctx.intdat.letzte_liste), "a cut action list");
  EXPECT_EQ(ctx.cnf.seitenkette, 1);  // stored in memory all the same
}

TEST_F(SettingsFormTest, moving_list_files_keeps_their_names_and_refuses_a_path_that_does_not_fit) {
  AddEntry("D:\\alt\\Liste1.html", "Erste");
  AddEntry("/srv/alt/Liste2.txt", "Zweite");
  AddEntry(std::string(250, 'n') + ".html", "Lange");  // no folder: joins the output folder too
  AddEntry("", "Leer");

  SettingsControls entered = Loaded();
  // With check box 3 off, the entries keep their file names.
  entered.checkBox3 = false;
  entered.edit2 = "E:\\web";
  StoreSettingsControls(ctx, entered);
  EXPECT_EQ(FieldText(ctx.actions.entries[0].dateiname), "D:\\alt\\Liste1.html");

  // With check box 3 on, each name keeps its last part and joins the new folder. A name without a
  // folder joins it too, and an empty name becomes the folder plus the separator.
  entered.checkBox3 = true;
  const auto outcome = StoreSettingsControls(ctx, entered);
  EXPECT_TRUE(outcome.entriesNotMoved.empty());
  EXPECT_EQ(FieldText(ctx.actions.entries[0].dateiname), "E:\\web" + kSep + "Liste1.html");
  EXPECT_EQ(FieldText(ctx.actions.entries[1].dateiname), "E:\\web" + kSep + "Liste2.txt");
  EXPECT_EQ(FieldText(ctx.actions.entries[3].dateiname), "E:\\web" + kSep);

  // An output folder of 290 characters still takes the short names, not the name of 255.
  entered.edit2 = std::string(290, 'o');
  // 290 + 1 + 255 = 546 characters exceeds the limit the message names. Entry index 2 therefore
  // keeps the name it got in the previous store, while 290 + 1 + 11 for Liste1.html fits.
  const auto refused = StoreSettingsControls(ctx, entered);
  EXPECT_EQ(refused.entriesNotMoved, std::vector<int>{2});
  EXPECT_EQ(FieldText(ctx.actions.entries[0].dateiname), entered.edit2 + kSep + "Liste1.html");
  EXPECT_EQ(FieldText(ctx.actions.entries[2].dateiname), "E:\\web" + kSep + std::string(250, 'n') + ".html");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Fehler");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  // The message lists each refused entry by its number counted from 1, followed by both of its
  // texts.
  EXPECT_EQ(
      ui.messages[0].text,
      "Der Ausgabepfad\n" + entered.edit2 +
          "\nist zu lang für die Dateinamen dieser Listeneinträge (höchstens 497 Zeichen). Sie behalten "
          "ihren bisherigen Dateinamen:\n\n3. Lange alle Klassen"_w);
}

TEST_F(SettingsFormTest, the_three_controls_that_store_at_once_keep_their_value_without_ok) {
  SettingsControls shown = Loaded();
  shown.checkBoxAutoSeitenwechsel = true;
  // Clicking the box stores the flag at once and enables the change time edit.
  form.AutoSeitenwechselClicked(shown);
  EXPECT_EQ(ctx.cnf.auto_seitenwechsel, 1);
  EXPECT_TRUE(shown.editWechselzeitEnabled);

  struct Case {
    const char* entered;
    const char* shownBack;
    int stored;
  };
  // Leaving the edit clamps the value into 1..10, puts the clamped value back into the edit and
  // stores it. An empty edit counts as 1.
  for (const Case c : {Case{"0", "1", 1}, Case{"25", "10", 10}, Case{"", "1", 1}, Case{"4", "4", 4}}) {
    shown.editWechselzeit = c.entered;
    form.WechselzeitLeft(shown);
    EXPECT_EQ(shown.editWechselzeit, c.shownBack) << c.entered;
    EXPECT_EQ(ctx.cnf.wechselzeit, c.stored) << c.entered;
  }

  // A short index name is kept as entered until "OK" replaces it.
  shown.edit5 = "ab";
  // The index name is stored at once exactly as entered.
  form.IndexdateiLeft(shown);
  EXPECT_EQ(FieldText(ctx.cnf.indexdatei), "ab");

  shown.checkBoxAutoSeitenwechsel = false;
  form.AutoSeitenwechselClicked(shown);
  EXPECT_EQ(ctx.cnf.auto_seitenwechsel, 0);
  EXPECT_FALSE(shown.editWechselzeitEnabled);
  // Cancel writes nothing and leaves the three values in memory.
  EXPECT_EQ(ctx.cnf.wechselzeit, 4);
  EXPECT_FALSE(fs::exists(ctx.intdat.konfigurationsdatei));
}

TEST_F(SettingsFormTest,
       the_folder_browser_takes_a_drive_root_without_its_backslash_and_cancel_keeps_the_edit) {
  SettingsControls shown = Loaded();
  // The answers are used in order: a drive root, a folder, then a cancel.
  dialogs.folderAnswers = {std::string("C:\\"), std::string("E:\\web"), std::nullopt};
  form.BrowseDataFolder(shown);
  form.BrowseOutputFolder(shown);
  const std::string before = shown.edit2;
  form.BrowseOutputFolder(shown);
  // "C:\" comes back without its backslash.
  EXPECT_EQ(shown.edit1, "C:");
  EXPECT_EQ(before, "E:\\web");
  EXPECT_EQ(shown.edit2, "E:\\web");
  ASSERT_EQ(dialogs.requests.size(), 3u);
  EXPECT_EQ(dialogs.requests[0].request.title, "Verzeichnis der Tarvisco.exe auswählen"_w);
  EXPECT_EQ(dialogs.requests[0].request.initialDirectory, dir.str());
  EXPECT_EQ(dialogs.requests[1].request.title, "Ausgabeverzeichnis auswählen"_w);
  // The third browse starts in the folder the edit held at that moment.
  EXPECT_EQ(dialogs.requests[2].request.initialDirectory, "E:\\web");

  // The style sheet is chosen in an open dialog that offers only the css filter.
  dialogs.fileAnswers = {platform::FileChoice{"/css/Halle.css", 1}};
  form.BrowseStyleSheet(shown);
  EXPECT_EQ(shown.edit4, "/css/Halle.css");
  const auto& open = dialogs.requests.back();
  EXPECT_EQ(open.kind, test::FakeFileDialogs::Kind::Open);
  EXPECT_EQ(open.request.title, "css-File auswählen"_w);
  ASSERT_EQ(open.request.filters.size(), 1u);
  EXPECT_EQ(open.request.filters[0].description, "CascadingStyleSheed(*.css)");
  EXPECT_EQ(open.request.filters[0].pattern, "*.css");
}

TEST_F(SettingsFormTest, the_folder_tests_tell_what_they_found) {
  const fs::path data = dir / "daten";
  const fs::path foreign = dir / "fremd";
  const fs::path empty = dir / "leer";
  for (const auto& f : {data, foreign, empty}) fs::create_directories(f);
  // The data folder is recognised by the header of WEXCONFG.WID. The foreign file's header differs
  // and counts as not found, like an empty folder, while a missing folder gets the shorter
  // message.
  test::WriteAll(data / "WEXCONFG.WID", std::string("TARVISCO_DATEI V1199 GROEBENFALTER\0rest", 39));
  test::WriteAll(foreign / "WEXCONFG.WID", std::string("TARVISCO_DATEI V1198 GROEBENFALTER\0", 35));
  const std::string missing = (dir / "fehlt").string();

  struct Case {
    std::string folder;
    std::string text;
    const char* caption;
    MessageIcon icon;
  };
  const Case cases[] = {
      {missing, missing + "\nnicht gefunden!", "Fehler", MessageIcon::Error},
      {empty.string(), "Daten von Tarvisco.exe in\n" + empty.string() + "\nnicht gefunden!", "Fehler",
       MessageIcon::Error},
      {foreign.string(), "Daten von Tarvisco.exe in\n" + foreign.string() + "\nnicht gefunden!", "Fehler",
       MessageIcon::Error},
      {data.string(), "Daten von Tarvisco.exe in\n" + data.string() + "\ngefunden!", "Meldung",
       MessageIcon::Information},
  };
  SettingsControls shown = Loaded();
  for (const Case& c : cases) {
    ui.messages.clear();
    shown.edit1 = c.folder;
    form.TestDataFolder(shown);
    ASSERT_EQ(ui.messages.size(), 1u) << c.folder;
    EXPECT_EQ(ui.messages[0].text, c.text);
    EXPECT_EQ(ui.messages[0].caption, c.caption);
    EXPECT_EQ(ui.messages[0].icon, c.icon);
  }

  ui.messages.clear();
  shown.edit2 = data.string();
  form.TestOutputFolder(shown);
  shown.edit2 = (data / "WEXCONFG.WID").string();  // a file is no folder
  form.TestOutputFolder(shown);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, data.string() + "\ngefunden!");
  EXPECT_EQ(ui.messages[0].caption, "Meldung");
  EXPECT_EQ(ui.messages[1].text, shown.edit2 + "\nnicht gefunden!");
  EXPECT_EQ(ui.messages[1].caption, "Fehler");
}

TEST_F(SettingsFormTest, the_sample_style_sheet_is_saved_where_the_user_chose_or_the_failure_is_shown) {
  const std::string target = (dir / "Muster.css").string();
  // Three answers in order: a file in dir, a file in a folder that does not exist, and a cancel.
  dialogs.fileAnswers = {platform::FileChoice{target, 1},
                         platform::FileChoice{(dir / "fehlt" / "x.css").string(), 1}, std::nullopt};
  form.SaveSampleStyleSheet();
  // The written text is what SampleStyleSheetText gives for the fixture's clock. The busy state is
  // begun and ended once.
  EXPECT_EQ(test::ReadAll(target), SampleStyleSheetText(clock));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.busyBegins, 1);
  EXPECT_EQ(ui.busyEnds, 1);
  const auto& save = dialogs.requests[0];
  EXPECT_EQ(save.kind, test::FakeFileDialogs::Kind::Save);
  EXPECT_EQ(save.request.title, "WexStandard.css speichern unter");
  EXPECT_EQ(save.request.fileName, "WexStandard.css");
  EXPECT_EQ(save.request.initialDirectory, dir.str());
  EXPECT_EQ(save.request.filters[0].description, "CascadingStyleSheed(*.css)");

  form.SaveSampleStyleSheet();
  ASSERT_EQ(ui.messages.size(), 1u);
  // The missing folder makes the write fail, so this error is shown instead.
  EXPECT_EQ(ui.messages[0].text, "Fehler beim Erstellen der Datei\nPfad prüfen!"_w);
  EXPECT_EQ(ui.messages[0].caption, "Fehler");

  form.SaveSampleStyleSheet();  // cancelled: nothing written, nothing shown
  EXPECT_EQ(ui.messages.size(), 1u);
  // A cancel does not begin the busy state: after three calls it has been begun twice.
  EXPECT_EQ(ui.busyBegins, 2);
}

TEST_F(SettingsFormTest, the_hall_style_sheet_is_offered_beside_the_standard_sample) {
  const std::string target = (dir / "Halle.css").string();
  dialogs.fileAnswers = {platform::FileChoice{target, 1}};
  form.SaveHallStyleSheet();
  // The hall sheet takes the same path as the sample, with its own text, title and file name.
  EXPECT_EQ(test::ReadAll(target), HallStyleSheetText(clock));
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].request.title, "WexHalle.css speichern unter");
  EXPECT_EQ(dialogs.requests[0].request.fileName, "WexHalle.css");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SettingsFormTest, help_shows_the_topic_of_the_tab) {
  // Each tab shows its own help topic, in tab order.
  for (int tab = 0; tab < kSettingsTabCount; ++tab) form.ShowHelp(tab);
  EXPECT_EQ(help.topics, (std::vector<std::string>{
                             "WexPlakardEinstellungenPfadeTimer.html", "WexPlakardEinstellungenHtml.html",
                             "WexPlakardEinstellungenCSS.html", "WexPlakardEinstellungenUpload.html",
                             "WexPlakardEinstellungenProgrammtitel.html"}));
}

}  // namespace
}  // namespace wex::forms
