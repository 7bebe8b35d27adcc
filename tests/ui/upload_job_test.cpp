// The upload job in a Qt program: its calls reach the view through the event loop on the GUI thread,
// and an owner that goes away during an upload neither hangs nor receives anything afterwards.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <memory>

#include "core/cycle/upload.hpp"
#include "support/fakes.hpp"
#include "support/ftp_server.hpp"

namespace wex::ui {
namespace {

// Notes every call and the thread it came on; ends the event loop at the upload's end.
struct ThreadNotingView : UploadView {
  void ShowUploadError(const std::string& message, const std::string&, int) override {
    calls.push_back("error " + message);
    onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
  }
  void ShowUploadProgress(const UploadProgress& p) override {
    calls.push_back("progress " + std::to_string(p.position));
    onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
  }
  void UploadFinished(const UploadOutcome& outcome) override {
    calls.push_back(outcome.result == platform::MessageResult::Ok ? "finished ok" : "finished cancel");
    onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
    if (loop) loop->quit();
  }

  std::vector<std::string> calls;
  bool onGuiThread = true;
  QEventLoop* loop = nullptr;
};

// A window's part: owns the job as a member and posts its deliveries to itself.
class Owner : public QObject {
 public:
  UploadJob job{[this] {
    QMetaObject::invokeMethod(
        this, [this] { job.Deliver(); }, Qt::QueuedConnection);
  }};
};

// Runs the event loop until the view has seen the upload's end, at most a minute.
void RunUntilFinished(ThreadNotingView& view) {
  QEventLoop loop;
  view.loop = &loop;
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  loop.exec();
  view.loop = nullptr;
}

TEST(upload_job_in_qt, calls_reach_the_view_on_the_gui_thread_in_order) {
  test::TempDir home;
  test::TempDir local;
  test::LoopbackFtpServer server("verein", "geheim", home.path());
  ASSERT_TRUE(server.ok()) << server.error();
  test::WriteAll(local / "Plakard.js", "var x;\n");
  UploadPlan plan;
  plan.address = {"127.0.0.1", server.port()};
  plan.user = "verein";
  plan.password = "falsch";
  plan.hostDirectory = "/";
  plan.queue = {(local / "Plakard.js").string()};

  Owner owner;
  ThreadNotingView failed;
  ASSERT_TRUE(owner.job.Start(plan, failed));
  RunUntilFinished(failed);
  EXPECT_EQ(failed.calls,
            (std::vector<std::string>{"error Konnte keine Verbindung herstellen!", "finished cancel"}));
  EXPECT_TRUE(failed.onGuiThread);
  EXPECT_FALSE(owner.job.Running());

  plan.password = "geheim";
  ThreadNotingView sent;
  ASSERT_TRUE(owner.job.Start(plan, sent));
  RunUntilFinished(sent);
  EXPECT_EQ(sent.calls, (std::vector<std::string>{"progress 0", "progress 1", "finished ok"}));
  EXPECT_TRUE(sent.onGuiThread);
  EXPECT_EQ(test::ReadAll(home / "Plakard.js"), "var x;\n");
}

TEST(upload_job_in_qt, an_owner_going_away_during_an_upload_ends_it_and_gets_nothing_more) {
  test::SilentListener silent;
  ASSERT_GT(silent.port(), 0);
  UploadPlan plan;
  plan.address = {"127.0.0.1", silent.port()};
  plan.hostDirectory = "/";
  plan.queue = {"/nowhere/Plakard.js"};
  ThreadNotingView view;
  auto owner = std::make_unique<Owner>();
  ASSERT_TRUE(owner->job.Start(plan, view));
  ASSERT_TRUE(silent.WaitForConnection());
  owner.reset();  // cancels and joins; the upload's last calls stay undelivered
  QCoreApplication::processEvents();
  EXPECT_TRUE(view.calls.empty());
}

}  // namespace
}  // namespace wex::ui
