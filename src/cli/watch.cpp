// wexplakard-cli watch: the generation timer without a window.
#include "cli/watch.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "cli/commands.hpp"
#include "cli/serve.hpp"
#include "cli/session.hpp"
#include "cli/stop_signal.hpp"
#include "core/cycle/generation_cycle.hpp"
#include "core/forms/number_text.hpp"
#include "core/platform/cp1252.hpp"

namespace wex::cli {
namespace {

constexpr const char* kWatchHelp =
    "Usage: wexplakard-cli watch [--interval SECONDS] [--serve [--port N] [--bind ADDRESS]]\n"
    "\n"
    "Runs the generation timer as the desktop program's \"Timer Start\" does: one generation run at once,\n"
    "then a check every period, which regenerates only when the competition data changed (the data file's\n"
    "last-write time). The period is the timer of WexPlakard.kfg unless --interval gives one. Uploads\n"
    "after each run when uploading is switched on. Status lines go to standard error. Ends on Ctrl-C or\n"
    "SIGTERM; then the action list and the settings are written back as at program end.\n"
    "\n"
    "With --serve it also serves the output folder to web browsers, as 'wexplakard-cli serve' does (same\n"
    "--port and --bind, port 8080 on all addresses unless given), and prints the addresses to open.\n";

// The timer of the loop below: it only remembers whether it runs and with which period.
class LoopTimer : public platform::Timer {
 public:
  void Start(int periodMilliseconds) override {
    period_ = periodMilliseconds;
    running_ = true;
  }
  void Stop() override { running_ = false; }
  bool Running() const override { return running_; }
  int period() const { return period_; }

 private:
  int period_ = 60000;
  bool running_ = false;
};

// The cycle's display on the terminal: status panels as lines, printed when they change.
class TerminalCycleView : public GenerationCycleView {
 public:
  explicit TerminalCycleView(std::ostream& err) : err_(err) {}
  void TakeOverMarks() override {}  // the marks are those stored in the action list
  void SetCaption(const std::string&) override {}
  void SetStatusText(StatusPanel panel, const std::string& text) override {
    std::string& last = last_[static_cast<int>(panel)];
    if (text == last) return;
    last = text;
    err_ << Cp1252ToUtf8(text) << '\n';
    err_.flush();
  }
  void SetTargetBarBusy(bool) override {}
  void ShowTimerState(bool, const std::string&) override {}

 private:
  std::ostream& err_;
  std::string last_[4];
};

}  // namespace

int Watch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (WantsHelp(args)) {
    out << kWatchHelp;
    return kExitOk;
  }
  int intervalSeconds = 0;
  ServeOptions serveOptions;
  bool serveOptionGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--serve") {
      serveOptions.serve = true;
      continue;
    }
    const OptionTaken taken = TakeServeOption(args, i, serveOptions, "watch", err);
    if (taken == OptionTaken::Wrong) return kExitUsage;
    if (taken == OptionTaken::Yes) {
      serveOptionGiven = true;
      continue;
    }
    if (args[i] == "--interval" && i + 1 < args.size()) {
      const std::optional<long long> seconds = forms::NumberFromText(args[i + 1]);
      if (!seconds || *seconds < 1 || *seconds > 86400) {
        err << "wexplakard-cli watch: --interval takes a number of seconds from 1 to 86400\n";
        return kExitUsage;
      }
      intervalSeconds = static_cast<int>(*seconds);
      ++i;
      continue;
    }
    return Usage(err, kWatchHelp);
  }
  if (serveOptionGiven && !serveOptions.serve) {
    err << "wexplakard-cli watch: --port and --bind go with --serve\n";
    return kExitUsage;
  }

  Session session(err);
  if (!session.started()) return kExitUsage;
  Context& ctx = *session.ctx;
  TerminalCycleView view(err);
  LoopTimer timer;
  TerminalUploadView uploadView(err);
  SynchronousUploadRunner uploads(uploadView);
  GenerationCycle cycle(ctx, view, timer, uploads);

  CatchStopSignals();

  // The server first: a port in use ends the command before anything is generated.
  std::unique_ptr<platform::PageServer> server;
  if (serveOptions.serve) {
    server = StartServing(ctx.cnf, serveOptions, "watch", out, err);
    if (!server) return kExitFailed;
  }

  // "Timer Start": whatever the stored state, the timer is switched on with an immediate run. The stored
  // state and period stay as the user left them; --interval holds for this run only.
  const auto storedTimerState = ctx.cnf.timer_ein;
  const auto storedPeriod = ctx.cnf.timer_sekunden;
  if (intervalSeconds > 0) ctx.cnf.timer_sekunden = intervalSeconds;
  ctx.cnf.timer_ein = 0;
  cycle.ShowPaths();
  cycle.ToggleTimer();

  using Clock = std::chrono::steady_clock;
  auto nextTick = Clock::now() + std::chrono::milliseconds(timer.period());
  while (!StopRequested()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (server) PrintRefusals(*server, err);
    if (Clock::now() < nextTick) continue;
    cycle.TimerTick();
    nextTick = Clock::now() + std::chrono::milliseconds(timer.period());
  }
  if (server) StopServing(*server, err);
  err << "Timer beendet\n";
  ctx.cnf.timer_ein = storedTimerState;
  ctx.cnf.timer_sekunden = storedPeriod;
  return kExitOk;
}

}  // namespace wex::cli
