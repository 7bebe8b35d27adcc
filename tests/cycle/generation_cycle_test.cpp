// The generation cycle: F6, F7, the timer's data-change test, the upload guard and the status texts,
// on real data folders whose modification times the tests set.
#include "core/cycle/generation_cycle.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/competition/database.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/output/writers.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"
#include "sample/tarvisco_writer.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"
#include "support/ftp_server.hpp"
#include "support/main_window_fakes.hpp"
#include "support/sample_competition.hpp"

namespace wex {
namespace {

namespace fs = std::filesystem;
using platform::JoinPath;

// A Windows file time in 2026; the data files start at it.
constexpr std::uint64_t kDataTime = 134100000000000000ull;
// Windows file times count in steps of 100 nanoseconds, so one second is ten million steps;
// kDataTime + 10 * kSecond is ten seconds later.
constexpr std::uint64_t kSecond = 10000000ull;

// Every call of the cycle as one line; the generation seam adds "generate" in between.
class RecordingCycleView : public GenerationCycleView {
 public:
  void TakeOverMarks() override { calls.push_back("marks"); }
  void SetCaption(const std::string& caption) override { calls.push_back("caption " + caption); }
  void SetStatusText(StatusPanel panel, const std::string& text) override {
    // The array is indexed by the panel's value, so the order of these prefixes must follow
    // StatusPanel. Each recorded line then shows which panel was written.
    static const char* const names[] = {"source 1: ", "source 2: ", "target 1: ", "target 2: "};
    calls.push_back(names[static_cast<int>(panel)] + text);
  }
  // "silver" marks the target bar shown as busy for the length of a tick; "normal" marks its
  // return.
  void SetTargetBarBusy(bool busy) override { calls.push_back(busy ? "target silver" : "target normal"); }
  void ShowTimerState(bool running, const std::string& menuCaption) override {
    calls.push_back((running ? "timer pressed, " : "timer released, ") + menuCaption);
  }

  // Take returns the calls so far and empties the list, so each expectation sees only the calls
  // made since the previous Take.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

// Message boxes that let an event in while they are open, as a window's message loop does.
class ReentrantUserInterface : public test::RecordingUserInterface {
 public:
  platform::MessageResult ShowMessage(const std::string& text, const std::string& caption,
                                      platform::MessageIcon icon, platform::MessageButtons buttons) override {
    // The message is recorded before whileOpen runs. A message shown by a nested tick therefore
    // comes after it, as it would in a window's loop.
    auto result = RecordingUserInterface::ShowMessage(text, caption, icon, buttons);
    if (whileOpen) whileOpen();
    return result;
  }

  // When empty, an open message lets nothing in.
  std::function<void()> whileOpen;
};

// Counts error boxes and collects the result of each finished upload; progress reports are
// ignored.
class UploadViewStub : public UploadView {
 public:
  void ShowUploadError(const std::string&, const std::string&, int) override { ++errors; }
  void ShowUploadProgress(const UploadProgress&) override {}
  void UploadFinished(const UploadOutcome& outcome) override { results.push_back(outcome.result); }

  int errors = 0;
  std::vector<platform::MessageResult> results;
};

// A legacy data folder with the sample competition, an output folder, and a cycle whose generation run
// is a seam: it records the run in the view, succeeds unless told otherwise, uploads when upload_aktiv
// is set and counts like a real run.
class generation_cycle : public ::testing::Test, public test::ContextFixture<ReentrantUserInterface> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        sample::WriteTarviscoFolder(test::SampleDescription(), data.str(), sample::DataSource::LegacyFiles));
    // The result file starts at a known time, so tests can move it forward or back by whole
    // seconds.
    ASSERT_TRUE(platform::SetLastWriteFileTime(test::Field(data / "WEXTLERG.WID"), kDataTime));
    SetFieldText(ctx.cnf.datenpfad, data.str());
    SetFieldText(ctx.cnf.ausgabepfad, out.str());
    SetFieldText(ctx.cnf.programmtitel, "WexPlakard");
    // With 60 seconds the F7 test expects a period of 60000 ms, "60 Sek." right after starting and
    // " 1 Min." once the paths are shown.
    ctx.cnf.timer_sekunden = 60;
  }

  bool Generate(Context& c, const UploadHook& upload) {
    // Recording the participant count proves the competition was loaded before the run: "generate
    // 3" means the sample's three participants.
    view.calls.push_back("generate " + std::to_string(c.competition.participants.size()));
    ++runs;
    // A failed run returns before uploading and before counting, so uploads and "Gen:" reflect
    // successful runs only.
    if (!generationSucceeds) return false;
    if (c.cnf.upload_aktiv != 0) upload();
    ++c.intdat.generierungszaehler;
    return true;
  }

  void Touch(const std::string& file, std::uint64_t fileTime) {
    ASSERT_TRUE(platform::SetLastWriteFileTime(test::Field(data / file), fileTime));
  }

  std::string DataPath(const std::string& file) const { return JoinPath(data.str(), file); }

  test::TempDir data;
  test::TempDir out;
  RecordingCycleView view;
  test::FakeTimer timer;
  test::RecordingUploads uploads;
  int runs = 0;
  bool generationSucceeds = true;
  // The lambda makes Generate the cycle's generation run. cycle is declared after every member it
  // uses, so they all exist when it is built.
  GenerationCycle cycle{ctx, view, timer, uploads, [this](Context& c, const std::function<void()>& upload) {
                          return Generate(c, upload);
                        }};
};

TEST_F(generation_cycle, f7_generates_at_once_and_shows_seconds_until_the_paths_show_minutes) {
  // Cleared first, so that the test can see ToggleTimer set it again.
  ctx.intdat.generierung_erzwingen = false;
  cycle.ToggleTimer();
  EXPECT_EQ(ctx.cnf.timer_ein, 1);
  EXPECT_TRUE(timer.running);
  EXPECT_EQ(timer.periods, std::vector<int>{60000});
  // The expected order is: button and menu text, the timer panel in seconds, marks taken over, the
  // run, a caption of program title and competition name, and the run count.
  EXPECT_EQ(view.Take(), (std::vector<std::string>{
                             "timer pressed, Timer Stop F7", "target 2: Timer: 60 Sek.(EIN)", "marks",
                             "generate 3", "caption WexPlakard - SG Gröbenried"_w, "source 2: Gen: 1"}));
  EXPECT_TRUE(ctx.intdat.generierung_erzwingen);

  // ShowPaths writes the timer in minutes padded to two places: 60 seconds gives " 1", and 5940
  // seconds gives "99".
  cycle.ShowPaths();
  EXPECT_EQ(view.Take(),
            (std::vector<std::string>{"source 1: Quelle: " + data.str(), "target 1: Ziel: " + out.str(),
                                      "target 2: Timer:  1 Min.(EIN)"}));

  ctx.intdat.generierung_erzwingen = false;
  // Stopping the timer also forces the next run but starts none, so runs stays at 1.
  cycle.ToggleTimer();
  EXPECT_EQ(ctx.cnf.timer_ein, 0);
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(view.Take(),
            (std::vector<std::string>{"timer released, Timer Start F7", "target 2: Timer:  1 Min.(AUS)"}));
  EXPECT_TRUE(ctx.intdat.generierung_erzwingen);
  EXPECT_EQ(runs, 1);

  ctx.cnf.timer_sekunden = 5940;
  cycle.ShowPaths();
  EXPECT_EQ(view.Take().back(), "target 2: Timer: 99 Min.(AUS)");
}

TEST_F(generation_cycle, ticks_generate_only_after_a_data_change_or_a_forcing_action) {
  struct Step {
    const char* what;
    std::function<void()> act;
    int runs;  // generation runs of the action and the tick after it
  };
  // ForceGeneration only sets the flag, and the tick performs the run. F6 runs at once and also
  // forces the following tick, hence 2. Moving the file's time back to kDataTime triggers nothing,
  // so only a newer time counts as a change.
  const std::vector<Step> steps = {
      {"first tick after the start", [] {}, 1},
      {"unchanged data", [] {}, 0},
      {"result file written", [&] { Touch("WEXTLERG.WID", kDataTime + 10 * kSecond); }, 1},
      {"unchanged data again", [] {}, 0},
      {"click into the list", [&] { cycle.ForceGeneration(); }, 1},
      {"result file older than the last timed run", [&] { Touch("WEXTLERG.WID", kDataTime); }, 0},
      {"F6 forces the next tick too", [&] { cycle.GenerateCommand(); }, 2},
      {"unchanged data after F6", [] {}, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const int before = runs;
    step.act();
    cycle.TimerTick();
    EXPECT_EQ(runs - before, step.runs);
    // Every tick ends with the flag cleared, whether it ran or found nothing to do.
    EXPECT_FALSE(ctx.intdat.generierung_erzwingen);
  }
  // The last timed run stored the file's time as it was then.
  EXPECT_EQ(DatenZeit(ctx.cnf), kDataTime);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(generation_cycle, a_quiet_tick_only_colours_the_bar_and_shows_the_runs) {
  // Marks are taken over only when a run happens, and the run sits between the bar's busy and
  // normal states.
  cycle.TimerTick();
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"target silver", "marks", "generate 3", "target normal",
                                                   "source 2: Gen: 1"}));
  EXPECT_EQ(DatenZeit(ctx.cnf), kDataTime);
  cycle.TimerTick();
  // A quiet tick colours the bar and restores it, then shows the unchanged count without taking
  // over marks.
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"target silver", "target normal", "source 2: Gen: 1"}));
}

TEST_F(generation_cycle, without_the_data_test_every_tick_generates) {
  // With the data test off, each tick runs even though the file's time never changes.
  ctx.intdat.datentest_aus = true;
  for (int i = 1; i <= 3; ++i) {
    cycle.TimerTick();
    EXPECT_EQ(runs, i);
  }
  EXPECT_EQ(view.calls.back(), "source 2: Gen: 3");
}

// Once tarvisco.db exists, only its time is compared; a newer result file leaves the cycle quiet.
TEST_F(generation_cycle, with_a_database_only_the_database_time_counts) {
  ASSERT_TRUE(
      sample::WriteTarviscoFolder(test::SampleDescription(), data.str(), sample::DataSource::Database));
  Touch("tarvisco.db", kDataTime);
  cycle.TimerTick();
  ASSERT_EQ(runs, 1);

  Touch("WEXTLERG.WID", kDataTime + 60 * kSecond);
  cycle.TimerTick();
  EXPECT_EQ(runs, 1);

  Touch("tarvisco.db", kDataTime + 30 * kSecond);
  cycle.TimerTick();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(DatenZeit(ctx.cnf), kDataTime + 30 * kSecond);
  EXPECT_EQ(waits.pauses, 0);  // choosing the watched file opens no database and never waits
}

TEST_F(generation_cycle, a_missing_data_file_is_reported_at_every_tick_but_never_twice_at_once) {
  // RestoreTimer starts the timer without a run, so the missing file is first seen by the tick
  // below.
  ctx.cnf.timer_ein = 1;
  cycle.RestoreTimer();
  view.Take();
  fs::remove(data / "WEXTLERG.WID");
  int nestedTicks = 0;
  // The tick and F6 that come in while the message is open must not show a second message; the
  // report guards the cycle against re-entry.
  ui.whileOpen = [&] {
    // Only the first opening fires the nested calls. A second box would raise nestedTicks above 1,
    // and the assertions would catch it.
    if (nestedTicks++ > 0) return;
    cycle.TimerTick();  // the timer fires while the message is open
    cycle.GenerateCommand();
  };

  cycle.TimerTick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(nestedTicks, 1);
  EXPECT_EQ(ui.messages[0].text,
            "Datei\n" + DataPath("WEXTLERG.WID") +
                "\nnicht gefunden!\nzuerst gültigen Pfad\nfür Ergebnisdatei einstellen!"_w);
  EXPECT_EQ(ui.messages[0].caption, "Fehler");
  EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::Error);
  // The bar stays silver, nothing ran, and the timer goes on.
  EXPECT_EQ(view.Take(), std::vector<std::string>{"target silver"});
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(timer.running);

  ui.whileOpen = nullptr;
  // Without anything nested, the next tick reports again. The guard only blocks while a report is
  // open, not later ticks.
  cycle.TimerTick();
  EXPECT_EQ(ui.messages.size(), 2u);

  // The path corrected, the next tick generates.
  ASSERT_TRUE(
      sample::WriteTarviscoFolder(test::SampleDescription(), data.str(), sample::DataSource::LegacyFiles));
  // The folder is written anew, so the file exists again and the tick runs without reporting.
  cycle.TimerTick();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(generation_cycle, a_failed_load_skips_the_run_and_the_next_tick_tries_again) {
  fs::remove(data / "WEXCONFG.WID");
  bool nested = false;
  ui.whileOpen = [&] {
    // std::exchange returns the old value and sets true, so only the first open box lets a tick
    // in.
    if (!std::exchange(nested, true)) cycle.TimerTick();
  };
  cycle.TimerTick();
  ASSERT_EQ(ui.messages.size(), 1u);  // the loader's own message, once although a tick came in
  EXPECT_EQ(ui.messages[0].text,
            "Datei\nWEXCONFG.WID\nnicht gefunden!\nzuerst gültigen Pfad\nfür Ergebnisdatei einstellen!"_w);
  EXPECT_EQ(runs, 0);
  // The load happens after the marks inside the busy bracket. Without a run, "generate" is missing
  // and the count stays 0.
  EXPECT_EQ(view.Take(),
            (std::vector<std::string>{"target silver", "marks", "target normal", "source 2: Gen: 0"}));
  // Neither the data file's time nor the forced run is used up by a run that did not happen.
  EXPECT_EQ(DatenZeit(ctx.cnf), 0u);
  EXPECT_TRUE(ctx.intdat.generierung_erzwingen);

  ui.whileOpen = nullptr;
  cycle.TimerTick();
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(runs, 0);

  // The folder mended, the next tick generates without a new change of the data, and only that run
  // takes the file's time.
  ASSERT_TRUE(
      sample::WriteTarviscoFolder(test::SampleDescription(), data.str(), sample::DataSource::LegacyFiles));
  Touch("WEXTLERG.WID", kDataTime);
  // The flag left standing by the failed loads makes this tick run, even though the file's time is
  // no newer than before.
  cycle.TimerTick();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(DatenZeit(ctx.cnf), kDataTime);
  EXPECT_FALSE(ctx.intdat.generierung_erzwingen);
  // The run stored the file's time and cleared the flag, so this tick finds nothing to do.
  cycle.TimerTick();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(generation_cycle, the_run_counter_shows_successful_runs_only) {
  cycle.GenerateCommand();
  cycle.GenerateCommand();
  EXPECT_EQ(view.calls.back(), "source 2: Gen: 2");
  // The third run fails: runs counts every attempt, while "Gen:" stays at the two successes.
  generationSucceeds = false;
  cycle.GenerateCommand();
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(view.calls.back(), "source 2: Gen: 2");
}

TEST_F(generation_cycle, f6_with_a_failed_load_still_sets_the_caption_and_forces_the_next_tick) {
  fs::remove(data / "WEXCONFG.WID");
  ctx.intdat.generierung_erzwingen = false;
  cycle.GenerateCommand();
  // With the load failed there is no competition name, so the caption ends after "WexPlakard - ".
  // F6 still forces the next tick.
  EXPECT_EQ(view.Take(), (std::vector<std::string>{"marks", "caption WexPlakard - ", "source 2: Gen: 0"}));
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ctx.intdat.generierung_erzwingen);
}

TEST_F(generation_cycle, a_successful_run_uploads_the_files_of_the_run_when_uploading_is_on) {
  _listdat entry{};
  entry.markiert = 1;
  SetFieldText(entry.dateiname, JoinPath(out.str(), "liste.html"));
  ctx.actions.entries = {entry};

  // upload_aktiv starts at 0, so this successful run plans no upload.
  cycle.GenerateCommand();
  EXPECT_TRUE(uploads.plans.empty());

  ctx.cnf.upload_aktiv = 1;
  SetFieldText(ctx.cnf.upload_server, "ftp.example.org");
  SetFieldText(ctx.cnf.upload_verzeichnis, "/ergebnisse");
  // The F6 above forced this tick, so it runs, and with uploading on it hands one plan to the
  // uploads.
  cycle.TimerTick();
  ASSERT_EQ(uploads.plans.size(), 1u);
  // The group caption joins server and folder.
  EXPECT_EQ(uploads.plans[0].groupCaption, "ftp.example.org/ergebnisse");
  // The queue holds Plakard.js, the file of the marked entry and Refreshindex.txt, in the order
  // shown.
  EXPECT_EQ(uploads.plans[0].queue,
            (std::vector<std::string>{JoinPath(out.str(), "Plakard.js"), JoinPath(out.str(), "liste.html"),
                                      JoinPath(out.str(), "Refreshindex.txt")}));

  generationSucceeds = false;
  // A failed run uploads nothing, so the plan count stays at one.
  cycle.GenerateCommand();
  EXPECT_EQ(uploads.plans.size(), 1u);
}

TEST_F(generation_cycle, while_an_upload_runs_nothing_generates_and_the_next_tick_catches_up) {
  cycle.TimerTick();
  ASSERT_EQ(runs, 1);
  view.Take();

  // While an upload is busy, neither a tick nor F6 touches the view or runs, not even to colour
  // the bar.
  uploads.busy = true;
  Touch("WEXTLERG.WID", kDataTime + kSecond);
  cycle.TimerTick();
  cycle.GenerateCommand();
  EXPECT_TRUE(view.Take().empty());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(DatenZeit(ctx.cnf), kDataTime);  // the change is still to be seen
  // F6 made during the upload is not lost: it leaves the flag set for a later tick.
  EXPECT_TRUE(ctx.intdat.generierung_erzwingen);

  uploads.busy = false;
  // Once the upload ends, this tick sees the pending change and takes the file's new time.
  cycle.TimerTick();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(DatenZeit(ctx.cnf), kDataTime + kSecond);

  // A forced run waits the same way.
  cycle.ForceGeneration();
  uploads.busy = true;
  // The forced tick during the upload keeps its flag, and the next free tick uses it.
  cycle.TimerTick();
  EXPECT_TRUE(ctx.intdat.generierung_erzwingen);
  uploads.busy = false;
  cycle.TimerTick();
  EXPECT_EQ(runs, 3);
}

TEST_F(generation_cycle, a_hanging_background_upload_holds_back_the_next_run) {
  // The listener accepts the connection but never greets, so the upload hangs until it is
  // cancelled.
  test::SilentListener silent;
  ASSERT_GT(silent.port(), 0);
  // The job hands the view's calls over only through Deliver below.
  UploadJob job([] {});  // the view's calls are delivered below
  UploadViewStub uploadView;
  BackgroundUploadRunner background(job, uploadView);
  GenerationCycle withJob(ctx, view, timer, background,
                          [this](Context& c, const UploadHook& upload) { return Generate(c, upload); });
  ctx.cnf.upload_aktiv = 1;
  SetFieldText(ctx.cnf.upload_server, "127.0.0.1:" + std::to_string(silent.port()));

  withJob.GenerateCommand();  // returns at once; the upload waits for the server's greeting
  ASSERT_EQ(runs, 1);
  EXPECT_TRUE(background.Busy());
  withJob.ForceGeneration();
  // Forced, yet held back while the background upload is still busy.
  withJob.TimerTick();
  EXPECT_EQ(runs, 1);

  // Cancelling and waiting end the hanging upload; only then does Busy turn false.
  job.RequestCancel();
  job.Wait();
  EXPECT_FALSE(background.Busy());
  // The flag set while the upload was busy is still standing, so this tick runs.
  withJob.TimerTick();
  EXPECT_EQ(runs, 2);
  // The second run started another upload to the silent server, which must be cancelled too.
  job.RequestCancel();
  job.Wait();
  // Both uploads are delivered as results with no error box, so a cancelled upload is not reported
  // as an error.
  job.Deliver();
  EXPECT_EQ(uploadView.results.size(), 2u);
  EXPECT_EQ(uploadView.errors, 0);
}

TEST_F(generation_cycle, restoring_the_timer_starts_it_without_a_run) {
  ctx.cnf.timer_ein = 1;
  ctx.cnf.timer_sekunden = 300;
  cycle.RestoreTimer();
  EXPECT_EQ(timer.periods, std::vector<int>{300000});
  EXPECT_EQ(view.Take(), std::vector<std::string>{"timer pressed, Timer Stop F7"});
  EXPECT_EQ(runs, 0);

  // A dialog holds the timer and gives it back with the period of the moment.
  EXPECT_TRUE(cycle.SuspendTimer());
  EXPECT_FALSE(timer.running);
  ctx.cnf.timer_sekunden = 120;
  // Resuming restarts the timer with the current timer_sekunden: 120 seconds gives 120000 ms.
  cycle.ResumeTimer(true);
  EXPECT_EQ(timer.periods, (std::vector<int>{300000, 120000}));
  EXPECT_TRUE(cycle.SuspendTimer());
  // The timer is already held, so a second suspend finds it stopped and returns false.
  EXPECT_FALSE(cycle.SuspendTimer());

  // A fresh fake timer, so the checks below see only what follows.
  timer = test::FakeTimer{};
  ctx.cnf.timer_ein = 0;
  cycle.RestoreTimer();
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(view.Take(), std::vector<std::string>{"timer released, Timer Start F7"});
  // Resuming with false leaves the stopped timer stopped.
  cycle.ResumeTimer(false);
  EXPECT_FALSE(timer.running);
}

// The same folders with the real generation run: one marked unsorted list into the output folder.
class generation_cycle_run : public generation_cycle {
 protected:
  void SetUp() override {
    generation_cycle::SetUp();
    _listdat entry{};
    entry.art = kKindUnsorted;
    entry.markiert = 1;
    // Target 0 and every class are chosen, so the unsorted list contains every participant.
    entry.scheibe_gewaehlt[0] = 1;
    for (auto& k : entry.klasse_gewaehlt) k = 1;
    SetFieldText(entry.dateiname, (out / "Alle.html").string());
    SetFieldText(entry.text1, "Alle Ergebnisse");
    ctx.actions.entries = {entry};
    SetFieldText(ctx.cnf.indexdatei, "WexIndex.html");
    // The index file is switched on, which is why the upload test below finds WexIndex.html among
    // the uploaded files.
    ctx.cnf.index_erstellen = 1;
  }

  // The expected page comes from WriteList on the same context, so a file is compared with a fresh
  // rendering of the same data.
  std::string ListText() { return WriteList(ctx, ctx.actions.entries[0]); }
};

TEST_F(generation_cycle_run, timed_runs_write_the_lists_and_a_quiet_tick_touches_no_file) {
  GenerationCycle real(ctx, view, timer, uploads);
  real.ToggleTimer();
  ASSERT_EQ(ctx.intdat.generierungszaehler, 2);
  EXPECT_EQ(test::ReadAll(out / "Alle.html"), ListText());
  EXPECT_EQ(test::ReadAll(out / "Refreshindex.txt"), "1");

  // Refreshindex.txt moves from 1 to 2, so the forced tick rewrote the files.
  real.TimerTick();  // F7 forced it
  EXPECT_EQ(test::ReadAll(out / "Refreshindex.txt"), "2");
  fs::remove(out / "Alle.html");
  fs::remove(out / "Refreshindex.txt");
  // Nothing is forced and the data is unchanged, so this tick writes nothing and the deleted files
  // stay away.
  real.TimerTick();
  EXPECT_FALSE(fs::exists(out / "Alle.html"));
  EXPECT_FALSE(fs::exists(out / "Refreshindex.txt"));
  EXPECT_EQ(view.calls.back(), "source 2: Gen: 2");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(generation_cycle_run, f6_uploads_the_files_of_the_run_and_waits_for_the_end_on_the_command_line) {
  test::TempDir home;
  const std::string user = "plakard", password = "geheim";
  // The loopback server stores uploaded files in home, so the test can compare them with the local
  // output.
  test::LoopbackFtpServer server(user, password, home.path());
  ASSERT_TRUE(server.ok()) << server.error();
  ctx.cnf.upload_aktiv = 1;
  SetFieldText(ctx.cnf.upload_server, "127.0.0.1:" + std::to_string(server.port()));
  SetFieldText(ctx.cnf.upload_benutzer, user);
  SetFieldText(ctx.cnf.upload_passwort, password);
  UploadViewStub uploadView;
  // With the synchronous runner, GenerateCommand returns only after the upload has ended, so the
  // results can be checked right away.
  SynchronousUploadRunner synchronous(uploadView);
  GenerationCycle real(ctx, view, timer, synchronous);

  real.GenerateCommand();

  ASSERT_EQ(uploadView.results, std::vector<platform::MessageResult>{platform::MessageResult::Ok});
  std::vector<std::string> uploaded;
  for (const auto& file : fs::directory_iterator(home.path())) {
    const std::string name = file.path().filename().string();
    uploaded.push_back(name);
    // Each uploaded file must equal the local file of the same name byte for byte.
    EXPECT_EQ(test::ReadAll(file.path()), test::ReadAll(out / name)) << name;
  }
  std::sort(uploaded.begin(), uploaded.end());
  EXPECT_EQ(uploaded,
            (std::vector<std::string>{"Alle.html", "Plakard.js", "Refreshindex.txt", "WexIndex.html"}));
  EXPECT_EQ(test::ReadAll(out / "Alle.html"), ListText());
  EXPECT_EQ(test::ReadAll(home / "Refreshindex.txt"), "1");
  EXPECT_EQ(view.calls.back(), "source 2: Gen: 1");

  // The next run's counter replaces the last one, so that pages open on the web site reload.
  real.GenerateCommand();
  // Server and local counter both move to 2 after the second F6.
  EXPECT_EQ(test::ReadAll(home / "Refreshindex.txt"), "2");
  EXPECT_EQ(test::ReadAll(out / "Refreshindex.txt"), "2");
}

// Tarvisco saving a result holds tarvisco.db exclusively, exactly when the timer sees the change.
TEST_F(generation_cycle_run,
       a_locked_database_keeps_the_pages_uploads_nothing_and_the_next_tick_tries_again) {
  ASSERT_TRUE(
      sample::WriteTarviscoFolder(test::SampleDescription(), data.str(), sample::DataSource::Database));
  // The database now decides the data time, and it starts at the time the first tick will store.
  Touch("tarvisco.db", kDataTime);
  ctx.cnf.upload_aktiv = 1;
  // With the results of target 0 listed, the page shows the series value the update below changes.
  ctx.actions.entries[0].scheibenliste_auswahl[0] = 1;  // the results of target 0 are listed
  GenerationCycle real(ctx, view, timer, uploads);
  real.TimerTick();
  ASSERT_EQ(uploads.plans.size(), 1u);
  const std::string page = test::ReadAll(out / "Alle.html");
  const std::string counter = test::ReadAll(out / "Refreshindex.txt");
  ASSERT_NE(page.find("&nbsp;98 / 97&nbsp;"), std::string::npos);

  sqlite3* tarvisco = nullptr;
  ASSERT_EQ(sqlite3_open((data / "tarvisco.db").string().c_str(), &tarvisco), SQLITE_OK);
  // The open exclusive transaction holds an uncommitted change of one series value, as a result
  // being saved would.
  ASSERT_EQ(sqlite3_exec(tarvisco,
                         "BEGIN EXCLUSIVE; UPDATE TlnEergSerie SET Wert = 9900 WHERE Tlnr = 1 AND Scheibe = 0"
                         " AND Serie = 1;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // A newer time makes the tick try to load, and it meets the lock.
  Touch("tarvisco.db", kDataTime + kSecond);
  real.TimerTick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Datenbank\n" + DataPath("tarvisco.db") + "\nist gesperrt oder nicht lesbar!");
  // The cycle waited the loader's whole budget before reporting.
  EXPECT_EQ(waits.paused, kDatabaseWaitMilliseconds);
  EXPECT_EQ(test::ReadAll(out / "Alle.html"), page);
  EXPECT_EQ(test::ReadAll(out / "Refreshindex.txt"), counter);
  EXPECT_EQ(uploads.plans.size(), 1u);
  // The stored time stays at the old value, so the change still counts as unseen.
  EXPECT_EQ(DatenZeit(ctx.cnf), kDataTime);

  // The write done, the next tick reads the new state although the file's time stayed.
  ASSERT_EQ(sqlite3_exec(tarvisco, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(tarvisco);
  // The time is the same as in the locked tick, but the stored time is still older, so this tick
  // loads again.
  Touch("tarvisco.db", kDataTime + kSecond);
  real.TimerTick();
  // The committed value now appears in the page, and the run uploads once more.
  EXPECT_NE(test::ReadAll(out / "Alle.html").find("&nbsp;98 / 99&nbsp;"), std::string::npos);
  EXPECT_EQ(uploads.plans.size(), 2u);
  EXPECT_EQ(DatenZeit(ctx.cnf), kDataTime + kSecond);
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(timer_period, follows_timer_sekunden_and_never_falls_below_a_second) {
  const std::pair<std::int32_t, int> cases[] = {
      {60, 60000}, {5940, 5940000}, {1, 1000}, {0, 1000}, {-60, 1000}, {INT_MAX, INT_MAX / 1000 * 1000}};
  for (const auto& [seconds, milliseconds] : cases) {
    _cnfdat cnf{};
    cnf.timer_sekunden = seconds;
    EXPECT_EQ(TimerPeriodMilliseconds(cnf), milliseconds) << seconds;
  }
}

}  // namespace
}  // namespace wex
