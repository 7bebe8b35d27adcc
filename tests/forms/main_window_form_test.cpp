// The main window's rules: start, enabling, entry commands, action list files, outputs, dialogs; on a
// real data folder, real output and start folders, with the window's widgets replaced by a recording view.
#include "core/forms/main_window_form.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "core/actionlist/action_list_file.hpp"
#include "core/actionlist/configuration.hpp"
#include "core/actionlist/new_entry.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/competition/legacy_files.hpp"
#include "core/platform/files.hpp"
#include "sample/tarvisco_writer.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"
#include "support/main_window_fakes.hpp"
#include "support/sample_competition.hpp"

namespace wex::forms {
namespace {

namespace fs = std::filesystem;
using platform::JoinPath;

// Keeps what the window would show; the test plays the user by changing checks and selected.
class RecordingView : public MainWindowView {
 public:
  // Hands the call back to the form, as the real widget does on its own events. The form pointer
  // must be set before this runs, and SetUp sets it.
  void TakeOverMarks() override { form->TakeOverMarks(); }
  void SetCaption(const std::string& text) override { caption = text; }
  void SetStatusText(StatusPanel panel, const std::string& text) override {
    // The four panels are indexed by the StatusPanel value. The tests read panel 0 as the data
    // folder, 1 as the generation count, 2 as the output folder and 3 as the timer.
    panels[static_cast<std::size_t>(panel)] = text;
  }
  void SetTargetBarBusy(bool busy) override { targetBusy = busy; }
  void ShowTimerState(bool running, const std::string& menuCaption) override {
    timerPressed = running;
    timerCaption = menuCaption;
  }
  void SetTitleLines(const std::string& lines) override { titleLines = lines; }
  // Like a rebuilt list widget, each call replaces the rows, takes the check boxes from the rows'
  // marks and drops the selection. Any selection seen afterwards was therefore set by the form
  // through SelectRow or by the test itself.
  void ShowRows(const std::vector<ListViewRow>& shown) override {
    rows = shown;
    checks.clear();
    for (const auto& row : shown) checks.push_back(row.checked);
    selected = -1;
  }
  // The form reads the marks from here, so a test that edits checks stands for the user clicking
  // the boxes.
  std::vector<bool> RowChecks() const override { return checks; }
  int SelectedRow() const override { return selected; }
  // An index outside the shown rows, -1 included, leaves no row selected.
  void SelectRow(int row) override { selected = row >= 0 && row < static_cast<int>(rows.size()) ? row : -1; }
  void EnableListCommands(bool enabled) override { listCommands = enabled; }
  void EnableMoveCommands(bool up, bool down) override {
    moveUp = up;
    moveDown = down;
  }
  void SetGenerateTexts(const std::string& text, const std::string& hint) override {
    generateCaption = text;
    generateHint = hint;
  }
  void SetUploadStatus(const std::string& label, const std::string& target) override {
    uploadStatus = label + "|" + target;
  }
  void CloseWindow() override { closed = true; }

  MainWindowForm* form = nullptr;
  std::string caption, titleLines, timerCaption, generateCaption, generateHint, uploadStatus;
  std::array<std::string, 4> panels;
  // The command flags start true, so a false can only come from the form disabling them.
  bool targetBusy = false, timerPressed = false, listCommands = true, moveUp = true, moveDown = true;
  bool closed = false;
  std::vector<ListViewRow> rows;
  std::vector<bool> checks;
  int selected = -1;
};

// ctx and ui come from ContextFixture. ui records the message boxes and hands out the answers
// queued for questions.
class main_window_form : public ::testing::Test, public test::ContextFixture<> {
 protected:
  void SetUp() override {
    // The program starts on the home folder first. Then the sample data is written and the
    // configuration is pointed at the data and output folders, so each test sees the same paths in
    // the status bar.
    start = StartProgram(ctx, home.str());
    ASSERT_TRUE(
        sample::WriteTarviscoFolder(test::SampleDescription(), data.str(), sample::DataSource::LegacyFiles));
    SetDataFolder(ctx.cnf, data.str());
    SetOutputFolder(ctx.cnf, out.str());
    SetProgramTitle(ctx.cnf, "WexPlakard");
    // Loads the competition configuration from the sample just written. Tests that delete this
    // file afterwards see the form run without it.
    ASSERT_TRUE(TestCompetitionConfig(ctx.competition, JoinPath(data.str(), "WEXCONFG.WID")));
    view.form = &form;
  }

  // Entries "Liste 1" ... with the defaults of new entries, all marked, written to WexErg1.html ...
  void AddEntries(int count) {
    // Each name counts from the present length of the list, so after the entries are cleared the
    // names start again at "Liste 1".
    for (int i = 0; i < count; ++i) {
      _listdat entry = MakeNewEntry(ctx.actions, ctx.competition.config, ctx.cnf);
      SetEntryTexts(entry, "Liste " + std::to_string(ctx.actions.entries.size() + 1), "");
      AppendEntry(ctx.actions, entry);
    }
  }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& row : view.rows) captions.push_back(row.caption);
    return captions;
  }

  // The form keeps its action list in this file in the home folder. Whether the file exists tells
  // whether a command wrote the list.
  std::string WorkingFile() const { return JoinPath(home.str(), "Plakard.plk"); }

  test::TempDir home, data, out;
  StartState start;
  RecordingView view;
  test::FakeTimer timer;
  test::RecordingUploads uploads;
  test::FakeFileDialogs files;
  test::RecordingHelpViewer help;
  test::RecordingClipboard clipboard;
  test::FakeMainWindowDialogs dialogs;
  // Declared last, so the form is built after every fake it takes by reference. Moving it above
  // them would hand it members that are not yet constructed.
  MainWindowForm form{ctx, start, view, timer, uploads, {files, help, clipboard, dialogs}};
};

TEST_F(main_window_form, form_show_fills_captions_title_lines_list_and_status_bars) {
  AddEntries(2);
  // A counter of 4 is shown as "Gen: 3" in the second panel.
  ctx.intdat.generierungszaehler = 4;
  // With two rows the first one is selected, which disables "up" and enables "down". Each caption
  // is both texts joined by a blank, hence the trailing blank in "Liste 1 " when the second text
  // is empty.
  form.FormShow();

  EXPECT_EQ(ctx.intdat.startzeit, "9.12.2026,  7:05:09");
  EXPECT_EQ(view.caption, "WexPlakard - SG Gröbenried"_w);
  EXPECT_EQ(view.titleLines, "SG Gröbenried\nRundenwettkampf 2026\n\n"_w);
  EXPECT_EQ(view.panels[0], "Quelle: " + data.str());
  EXPECT_EQ(view.panels[1], "Gen: 3");
  EXPECT_EQ(view.panels[2], "Ziel: " + out.str());
  EXPECT_EQ(view.panels[3], "Timer:  1 Min.(AUS)");
  EXPECT_EQ(view.timerCaption, "Timer Start F7");
  EXPECT_FALSE(view.timerPressed);
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(view.generateCaption, "Generieren F6");
  EXPECT_EQ(view.generateHint, "markierte Dateien erstellen");
  EXPECT_EQ(view.uploadStatus, "Upload:|nicht aktiviert!");
  EXPECT_EQ(view.rows, (std::vector<ListViewRow>{{"Liste 1 ", JoinPath(out.str(), "WexErg1.html"), true},
                                                 {"Liste 2 ", JoinPath(out.str(), "WexErg2.html"), true}}));
  EXPECT_EQ(view.selected, 0);
  EXPECT_TRUE(view.listCommands);
  EXPECT_FALSE(view.moveUp);
  EXPECT_TRUE(view.moveDown);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(main_window_form, form_show_with_upload_and_timer_on_restores_the_timer_without_a_run) {
  // 300 seconds show as "5 Min." and reach the timer as 300000 milliseconds. The timer runs, but
  // FormShow itself generates nothing.
  ctx.cnf.upload_aktiv = 1;
  SetUploadAccount(ctx.cnf, "verein", "geheim", "ftp.example.de");
  SetUploadDirectory(ctx.cnf, "/ergebnisse");
  ctx.cnf.timer_ein = 1;
  ctx.cnf.timer_sekunden = 300;
  form.FormShow();

  EXPECT_EQ(view.generateCaption, "Generieren und Uploaden F6");
  EXPECT_EQ(view.generateHint, "markierte Dateien erstellen und Upload starten");
  EXPECT_EQ(view.uploadStatus, "Upload nach:|ftp.example.de/ergebnisse");
  EXPECT_EQ(view.panels[3], "Timer:  5 Min.(EIN)");
  EXPECT_EQ(view.timerCaption, "Timer Stop F7");
  EXPECT_TRUE(view.timerPressed);
  EXPECT_EQ(timer.periods, std::vector<int>{300000});
  EXPECT_EQ(ctx.intdat.generierungszaehler, 1);  // no run at start
  EXPECT_FALSE(fs::exists(out / "WexIndex.html"));
}

TEST_F(main_window_form, form_show_without_a_competition_configuration_shows_the_title_alone_and_no_message) {
  // Without the competition configuration the caption is the program title alone. The error is
  // kept for the moment an entry dialog is asked for.
  fs::remove(data / "WEXCONFG.WID");
  form.FormShow();
  EXPECT_EQ(view.caption, "WexPlakard");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(main_window_form, an_empty_list_disables_remove_edit_generate_and_timer) {
  // With no rows nothing is selected, so the list commands and both move commands are off.
  form.FormShow();
  EXPECT_FALSE(view.listCommands);
  EXPECT_FALSE(view.moveUp);
  EXPECT_FALSE(view.moveDown);
  EXPECT_EQ(view.selected, -1);

  // Nothing selected: the commands that need a row do nothing.
  form.EditEntry();
  form.RemoveEntry();
  form.MoveUp();
  form.MoveDown();
  // No dialog and no working file show that each of these commands returned without acting.
  EXPECT_TRUE(dialogs.opened.empty());
  EXPECT_FALSE(fs::exists(WorkingFile()));
}

TEST_F(main_window_form, move_commands_follow_the_selected_row) {
  // One case per list size and selected row, with the expected states of the two move commands.
  struct Case {
    int entries;
    int row;
    bool up;
    bool down;
  };
  // The first row always offers "down"; the command itself does nothing on the last row.
  for (const Case& c : {Case{1, 0, false, true}, Case{3, 0, false, true}, Case{3, 1, true, true},
                        Case{3, 2, true, false}, Case{3, -1, false, false}}) {
    // Clearing and refilling the list restarts the names. RebuildListView drops the selection, so
    // the row is selected only afterwards, as a user click would do.
    ctx.actions.entries.clear();
    AddEntries(c.entries);
    form.RebuildListView();
    view.selected = c.row;
    form.SelectionChanged();
    EXPECT_EQ(view.moveUp, c.up) << c.entries << " entries, row " << c.row;
    EXPECT_EQ(view.moveDown, c.down) << c.entries << " entries, row " << c.row;
  }
}

TEST_F(main_window_form, moving_exchanges_the_entries_selects_the_moved_one_and_does_not_write_the_file) {
  AddEntries(3);
  form.FormShow();
  struct Case {
    int row;
    bool up;
    std::vector<std::string> order;
    int selected;
  };
  for (const Case& c : {Case{0, true, {"Liste 1 ", "Liste 2 ", "Liste 3 "}, 0},   // first up: nothing
                        Case{2, false, {"Liste 1 ", "Liste 2 ", "Liste 3 "}, 2},  // last down: nothing
                        Case{0, false, {"Liste 2 ", "Liste 1 ", "Liste 3 "}, 1},
                        Case{2, true, {"Liste 2 ", "Liste 3 ", "Liste 1 "}, 1}}) {
    // The cases run in order on the same list. The two cases that do nothing leave "1 2 3"; moving
    // row 0 down gives "2 1 3" with row 1 selected; then moving row 2 up gives "2 3 1" with row 1
    // selected.
    view.selected = c.row;
    // Cleared before each move, so the flag checked after the loop was set by a move.
    ctx.intdat.generierung_erzwingen = false;
    c.up ? form.MoveUp() : form.MoveDown();
    EXPECT_EQ(Captions(), c.order) << "row " << c.row << (c.up ? " up" : " down");
    EXPECT_EQ(view.selected, c.selected);
  }
  // The current entry follows the last selection, and "Liste 1" has ended up in the third place.
  EXPECT_EQ(ctx.actions.current, 1);
  EXPECT_EQ(FieldText(ctx.actions.entries[2].text1), "Liste 1");
  EXPECT_TRUE(ctx.intdat.generierung_erzwingen);
  // Moving changes memory only; the working file is not written.
  EXPECT_FALSE(fs::exists(WorkingFile()));
}

TEST_F(main_window_form, removing_selects_the_same_position_or_the_last_row_and_writes_the_working_file) {
  AddEntries(3);
  form.FormShow();
  view.selected = 1;
  // Removing the middle row of three leaves row 1 selected, which now shows "Liste 3".
  form.RemoveEntry();
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Liste 1 ", "Liste 3 "}));
  EXPECT_EQ(view.selected, 1);
  // The working file holds a 68-byte part plus one _listdat record per entry, so two records
  // remain. The empty-list test shows the 68 bytes alone.
  EXPECT_EQ(fs::file_size(WorkingFile()), 68u + 2 * sizeof(_listdat));

  form.RemoveEntry();  // the last row: the new last row is selected
  EXPECT_EQ(Captions(), std::vector<std::string>{"Liste 1 "});
  // Row 1 was the last row, so the selection falls back to row 0, the new last row. This enables
  // "down" again.
  EXPECT_EQ(view.selected, 0);
  EXPECT_TRUE(view.moveDown);
}

TEST_F(main_window_form, removing_the_only_entry_leaves_an_empty_list_and_the_next_new_entry_is_a_first_one) {
  AddEntries(2);
  // Erasing the first added entry leaves the one MakeNewEntry made second, and that entry is of
  // kind 1.
  ctx.actions.entries.erase(ctx.actions.entries.begin());  // an entry of kind 1 remains
  ASSERT_EQ(ctx.actions.entries[0].art, 1);
  form.FormShow();
  form.RemoveEntry();

  EXPECT_TRUE(view.rows.empty());
  EXPECT_FALSE(view.listCommands);
  // With the list empty, the current index is 0 and the working file keeps only its 68-byte part.
  EXPECT_EQ(ctx.actions.current, 0);
  EXPECT_EQ(fs::file_size(WorkingFile()), 68u);

  // The list entry dialog appends the entry it made.
  dialogs.onEditListEntry = [this](bool) {
    AppendEntry(ctx.actions, MakeNewEntry(ctx.actions, ctx.competition.config, ctx.cnf));
    ctx.actions.current = 0;
    return true;
  };
  form.NewEntry();
  EXPECT_EQ(dialogs.opened, std::vector<std::string>{"entry new"});
  ASSERT_EQ(view.rows.size(), 1u);
  // A new entry made on an empty list gets kind 0 again, like a first entry.
  EXPECT_EQ(ctx.actions.entries[0].art, 0);
  EXPECT_TRUE(view.listCommands);
  EXPECT_EQ(fs::file_size(WorkingFile()), 68u + sizeof(_listdat));
}

TEST_F(main_window_form, edit_opens_the_dialog_on_the_selected_row_and_writes_only_when_confirmed) {
  AddEntries(3);
  form.FormShow();
  view.selected = 2;
  int edited = -1;
  // The first dialog only notes which entry the form made current and then cancels, so nothing may
  // be written.
  dialogs.onEditListEntry = [&](bool) {
    edited = ctx.actions.current;
    return false;
  };
  form.ListDoubleClicked();
  EXPECT_EQ(edited, 2);
  EXPECT_FALSE(fs::exists(WorkingFile()));

  // The second dialog changes the text of the current entry and confirms. The form then rebuilds
  // the list, keeps row 1 selected and writes the working file, which is read back below.
  dialogs.onEditListEntry = [&](bool) {
    SetEntryTexts(ctx.actions.entries[ctx.actions.current], "Geändert"_w, "");
    return true;
  };
  view.selected = 1;
  form.EditEntry();
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"entry edit", "entry edit"}));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Liste 1 ", "Geändert "_w, "Liste 3 "}));
  EXPECT_EQ(view.selected, 1);
  ActionList written;
  // The file can only be read with the list identifier held in ctx.intdat.
  ASSERT_TRUE(ReadActionList(written, ctx.intdat.listenkennung, WorkingFile()));
  EXPECT_EQ(FieldText(written.entries[1].text1), "Geändert"_w);
}

TEST_F(main_window_form,
       the_entry_dialog_without_competition_configuration_shows_the_error_and_keeps_the_timer) {
  AddEntries(1);
  fs::remove(data / "WEXCONFG.WID");
  // There is one pass with the timer on and one with it off. timer.running is reset so each
  // FormShow starts from a stopped fake. The periods are cleared after FormShow, so only the calls
  // made by NewEntry remain.
  for (const bool running : {true, false}) {
    ctx.cnf.timer_ein = running ? 1 : 0;
    timer.running = false;
    form.FormShow();
    ui.messages.clear();
    timer.periods.clear();
    form.NewEntry();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kMissingCompetitionConfig);
    EXPECT_EQ(ui.messages[0].text,
              "Datei\nWEXCONFG.WID\nnicht gefunden!\nzuerst gültigen Pfad\nfür Ergebnisdatei einstellen!"_w);
    EXPECT_EQ(ui.messages[0].caption, "Fehler");
    EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::Error);
    EXPECT_TRUE(dialogs.opened.empty());
    // NewEntry leaves the timer as it found it. With the timer on, it is started again with 60000
    // ms, the one minute the first test shows. With the timer off, it is never started.
    EXPECT_EQ(timer.running, running);
    EXPECT_EQ(timer.periods, running ? std::vector<int>{60000} : std::vector<int>{});
  }
}

TEST_F(main_window_form, an_unchecked_row_is_left_out_of_f6_while_the_working_file_keeps_its_mark) {
  AddEntries(3);
  // The working file is written with all three marks before the form is shown.
  ASSERT_TRUE(WriteActionList(ctx.actions, ctx.intdat.listenkennung, WorkingFile()));
  form.FormShow();
  view.checks[1] = false;  // the user unchecks the second row
  // F6 takes the marks over from the view first, so only the checked rows are generated.
  form.GenerateCommand();

  EXPECT_TRUE(fs::exists(out / "WexErg1.html"));
  EXPECT_FALSE(fs::exists(out / "WexErg2.html"));
  EXPECT_TRUE(fs::exists(out / "WexErg3.html"));
  EXPECT_EQ(ctx.actions.entries[1].markiert, 0);
  // One run took the counter to 2, which is shown as "Gen: 1".
  EXPECT_EQ(view.panels[1], "Gen: 1");
  ActionList stored;
  // Generating does not rewrite the working file, so the file still holds the mark the user
  // removed.
  ASSERT_TRUE(ReadActionList(stored, ctx.intdat.listenkennung, WorkingFile()));
  EXPECT_EQ(stored.entries[1].markiert, 1);
}

TEST_F(main_window_form, settings_refresh_captions_two_line_title_paths_timer_and_write_the_configuration) {
  AddEntries(1);
  ctx.cnf.timer_ein = 1;
  form.FormShow();
  // Plays the settings dialog. The check inside it shows that the form stopped the timer before
  // opening the dialog.
  dialogs.onEditSettings = [this] {
    EXPECT_FALSE(timer.running);  // stopped while the dialog is open
    ctx.cnf.upload_aktiv = 1;
    SetUploadAccount(ctx.cnf, "verein", "geheim", "ftp.example.de");
    ctx.cnf.timer_sekunden = 120;
    return true;
  };
  form.Settings();

  // After the settings, the title lines end in two blanks rather than the two line breaks seen
  // after FormShow.
  EXPECT_EQ(view.titleLines, "SG Gröbenried\nRundenwettkampf 2026  "_w);
  EXPECT_EQ(view.panels[3], "Timer:  2 Min.(EIN)");
  // The timer restarts with the new period: 120 seconds become 120000 ms, shown as "2 Min.".
  EXPECT_TRUE(timer.running);
  EXPECT_EQ(timer.periods.back(), 120000);
  EXPECT_EQ(view.generateCaption, "Generieren und Uploaden F6");
  EXPECT_EQ(view.uploadStatus, "Upload nach:|ftp.example.de");
  EXPECT_TRUE(ctx.intdat.generierung_erzwingen);
  _cnfdat stored{};
  // The configuration was written to the file named in ctx.intdat, and reading it back gives the
  // new period.
  ASSERT_TRUE(ReadConfiguration(stored, ctx.intdat.konfigurationsdatei));
  EXPECT_EQ(stored.timer_sekunden, 120);
}

TEST_F(main_window_form, action_list_files_are_chosen_in_file_dialogs_and_a_cancel_changes_nothing) {
  AddEntries(2);
  form.FormShow();
  const std::string saved = JoinPath(home.str(), "Zwei.plk");

  // No answer is queued, so the fake dialog returns a cancel. The request is still recorded, which
  // is why two requests are counted.
  form.SaveActionListAs();  // cancelled
  files.fileAnswers.push_back(platform::FileChoice{saved, 1});
  form.SaveActionListAs();
  ASSERT_EQ(files.requests.size(), 2u);
  const auto& save = files.requests[1].request;
  EXPECT_EQ(save.title, "Aktionsliste speichern unter");
  // A list that was never saved is offered as Keinname.plk in the home folder.
  EXPECT_EQ(save.fileName, "Keinname.plk");
  EXPECT_EQ(save.defaultExtension, "plk");
  EXPECT_EQ(save.initialDirectory, home.str());
  ASSERT_EQ(save.filters.size(), 1u);
  EXPECT_EQ(save.filters[0].pattern, "*.plk");
  EXPECT_EQ(fs::file_size(saved), 68u + 2 * sizeof(_listdat));

  // NewActionList asks before it drops the list, and the queued Yes confirms.
  ui.answers = {platform::MessageResult::Yes};
  form.NewActionList();
  EXPECT_TRUE(view.rows.empty());
  EXPECT_FALSE(view.listCommands);

  // The first open is cancelled again. The second reads back the two entries saved above and
  // selects the first row.
  form.OpenActionList();  // cancelled
  files.fileAnswers.push_back(platform::FileChoice{saved, 1});
  form.OpenActionList();
  EXPECT_EQ(files.requests.back().request.title, "Aktionsliste öffnen"_w);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Liste 1 ", "Liste 2 "}));
  EXPECT_EQ(view.selected, 0);
  EXPECT_TRUE(view.listCommands);
}

TEST_F(main_window_form,
       complete_output_goes_to_the_chosen_file_in_the_form_of_its_filter_or_to_the_clipboard) {
  AddEntries(1);
  // The export folder is given with a trailing slash, and the dialog's starting folder keeps it
  // exactly as given.
  SetExportFolder(ctx.cnf, home.str() + "/");
  form.FormShow();
  view.checks[0] = false;  // taken over: nothing marked, head and foot only

  // The typed name ends in .html, but filter 2 was picked, and the file is written as Gesamt.txt.
  // The form follows the filter, not the typed extension.
  files.fileAnswers.push_back(platform::FileChoice{JoinPath(home.str(), "Gesamt.html"), 2});
  form.SaveCompleteOutput();
  const auto& request = files.requests[0].request;
  EXPECT_EQ(request.title, "Alle markierten Listeneinträge in Datei speichern unter"_w);
  EXPECT_EQ(request.fileName, "Gesamtergliste");
  EXPECT_EQ(request.initialDirectory, home.str() + "/");
  EXPECT_EQ(request.defaultExtension, "txt");
  ASSERT_EQ(request.filters.size(), 3u);
  EXPECT_EQ(request.filters[2].description, "LaTex");
  EXPECT_EQ(request.filters[2].pattern, "*.tex");
  EXPECT_TRUE(fs::exists(home / "Gesamt.txt"));
  // The written file is reported in a message box captioned "Meldung".
  EXPECT_EQ(ui.messages.back().caption, "Meldung");

  // The clipboard gets the same text as the file written before.
  form.CopyCompleteOutput();
  ASSERT_EQ(clipboard.texts.size(), 1u);
  EXPECT_EQ(clipboard.texts[0], test::ReadAll(home / "Gesamt.txt"));
}

TEST_F(main_window_form, printing_needs_a_marked_entry_and_names_the_job_after_the_competition) {
  AddEntries(2);
  form.FormShow();
  // With no row checked, printing stops at an information message and opens no dialog.
  view.checks = {false, false};
  form.PrintMarkedEntries();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "kein Listeneintrag markiert \nes gibt nichts zu drucken!");
  EXPECT_EQ(ui.messages[0].caption, "Meldung");
  EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::Information);
  EXPECT_TRUE(dialogs.opened.empty());

  view.checks = {false, true};
  form.PrintMarkedEntries();
  // The print dialog is opened with a job name made of "Ergebnisliste" and the competition's
  // second title line.
  EXPECT_EQ(dialogs.opened, std::vector<std::string>{"print Ergebnisliste Rundenwettkampf 2026"});
}

TEST_F(main_window_form, help_info_protocol_and_exit) {
  AddEntries(1);
  form.FormShow();
  form.Help();
  EXPECT_EQ(help.topics, std::vector<std::string>{"WexPlakardInhalt.html"});

  // Protocol leaves the force flag alone, while Info sets it.
  ctx.intdat.generierung_erzwingen = false;
  form.Protocol();
  EXPECT_FALSE(ctx.intdat.generierung_erzwingen);
  form.Info();
  EXPECT_TRUE(ctx.intdat.generierung_erzwingen);
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"protocol", "info"}));

  // Exit takes the marks over before it closes the window, so the unchecked row is stored as 0.
  view.checks = {false};
  form.Exit();
  EXPECT_EQ(ctx.actions.entries[0].markiert, 0);
  EXPECT_TRUE(view.closed);
}

TEST_F(main_window_form, a_click_into_the_list_takes_over_the_marks_and_forces_the_next_timed_run) {
  AddEntries(2);
  ctx.actions.entries[0].markiert = 2;  // a stored value other than 0 or 1
  form.FormShow();
  ctx.intdat.generierung_erzwingen = false;
  view.checks = {true, false};
  // A click takes over every mark: the checked row becomes 1 even from a stored 2, and the
  // unchecked row becomes 0.
  form.ListClicked();
  EXPECT_EQ(ctx.actions.entries[0].markiert, 1);
  EXPECT_EQ(ctx.actions.entries[1].markiert, 0);
  EXPECT_TRUE(ctx.intdat.generierung_erzwingen);
}

}  // namespace
}  // namespace wex::forms
