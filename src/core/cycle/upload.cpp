// The FTP upload: queue, progress and outcome of one upload, its error countdown, and the upload job.
#include "core/cycle/upload.hpp"

#include <charconv>

#include "core/competition/fixed_text.hpp"
#include "core/format.hpp"
#include "core/platform/curl_ftp_client.hpp"
#include "core/platform/files.hpp"

namespace wex {

namespace {

// A port number 1 ... 65535 written in digits only.
bool ParsePort(std::string_view text, int& port) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 || value > 65535)
    return false;
  port = value;
  return true;
}

}  // namespace

ServerAddress SplitServerAddress(const std::string& server) {
  ServerAddress address;
  address.host = server;
  if (!server.empty() && server.front() == '[') {
    const auto close = server.find(']');
    if (close == std::string::npos) return address;
    address.host = server.substr(1, close - 1);
    if (close + 1 < server.size() && server[close + 1] == ':')
      ParsePort(std::string_view(server).substr(close + 2), address.port);
    return address;
  }
  const auto colon = server.find(':');
  // More than one colon: an IPv6 address without a port.
  if (colon == std::string::npos || server.find(':', colon + 1) != std::string::npos) return address;
  int port = kFtpDefaultPort;
  if (ParsePort(std::string_view(server).substr(colon + 1), port)) {
    address.host = server.substr(0, colon);
    address.port = port;
  }
  return address;
}

std::vector<std::string> BuildUploadQueue(const _cnfdat& cnf, const _intdat& intdat,
                                          const ActionList& actions) {
  std::vector<std::string> queue;
  const std::string outputFolder(FieldText(cnf.ausgabepfad));
  if (!FieldText(cnf.css_datei).empty() && cnf.css_upload == 1) queue.emplace_back(FieldText(cnf.css_datei));
  if (cnf.index_erstellen == 1) queue.push_back(platform::JoinPath(outputFolder, FieldText(cnf.indexdatei)));
  queue.push_back(platform::JoinPath(outputFolder, intdat.scriptdatei));
  // Text and LaTeX lists stay local: the server only shows pages.
  for (const auto& entry : actions.entries)
    if (IsMarked(entry) && entry.format == 0) queue.emplace_back(FieldText(entry.dateiname));
  // Last, so that a browser that sees the new counter finds every new page there. When it cannot be
  // sent, the pages on the server simply do not reload.
  queue.push_back(platform::JoinPath(outputFolder, intdat.refreshdatei));
  return queue;
}

UploadPlan MakeUploadPlan(const _cnfdat& cnf, const _intdat& intdat, const ActionList& actions) {
  UploadPlan plan;
  plan.server = std::string(FieldText(cnf.upload_server));
  plan.address = SplitServerAddress(plan.server);
  plan.user = std::string(FieldText(cnf.upload_benutzer));
  plan.password = std::string(FieldText(cnf.upload_passwort));
  const std::string directory(FieldText(cnf.upload_verzeichnis));
  plan.hostDirectory = directory.empty() ? "/" : directory;
  plan.groupCaption = Sprintf("%s%s", plan.server.c_str(), directory.c_str());
  plan.queue = BuildUploadQueue(cnf, intdat, actions);
  return plan;
}

platform::MessageResult RunUpload(const UploadPlan& plan, platform::FtpClient& client, UploadView& view,
                                  const std::atomic<bool>* cancelRequested) {
  const auto cancelled = [&] { return cancelRequested && cancelRequested->load(); };
  UploadOutcome outcome;
  // Every way out closes the connection, so that the next upload can connect again.
  const auto finish = [&](platform::MessageResult result) {
    client.Close();
    outcome.result = result;
    view.UploadFinished(outcome);
    return result;
  };
  // A stop the user asked for is no failure to report.
  const auto showError = [&](const char* message) {
    if (!cancelled()) view.ShowUploadError(message, kUploadErrorCaption, kUploadErrorSeconds);
  };

  if (cancelled()) return finish(platform::MessageResult::Cancel);
  if (!client.Connect(plan.address.host, plan.address.port, plan.user, plan.password)) {
    showError(kUploadConnectError);
    return finish(platform::MessageResult::Cancel);
  }
  if (plan.queue.empty()) return finish(platform::MessageResult::Ok);

  UploadProgress progress{plan.groupCaption, {}, 0, static_cast<int>(plan.queue.size())};
  bool shown = false;
  std::size_t cursor = 0;
  // The directory is entered again before every file: it is the server's answer that tells whether
  // the directory is (still) there.
  const auto prepareFile = [&] {
    progress.fileName = platform::FileNamePart(plan.queue[cursor]);
    if (shown) view.ShowUploadProgress(progress);
    if (!client.ChangeDirectory(plan.hostDirectory)) {
      showError(kUploadDirectoryError);
      return false;
    }
    ++cursor;
    return true;
  };
  const platform::FtpClient::TransferProgress keepGoing = [&](std::uint64_t, std::uint64_t) {
    return !cancelled();
  };

  if (!prepareFile()) return finish(platform::MessageResult::Cancel);
  shown = true;
  view.ShowUploadProgress(progress);
  for (;;) {
    const std::string& path = plan.queue[cursor - 1];
    const bool sent = client.Store(path, platform::FileNamePart(path), keepGoing);
    if (cancelled()) return finish(platform::MessageResult::Cancel);
    ++(sent ? outcome.filesSent : outcome.filesFailed);
    ++progress.position;
    view.ShowUploadProgress(progress);
    if (cancelled()) return finish(platform::MessageResult::Cancel);
    if (cursor == plan.queue.size()) return finish(platform::MessageResult::Ok);
    if (!prepareFile()) return finish(platform::MessageResult::Cancel);
  }
}

platform::MessageResult RunUpload(const UploadPlan& plan, UploadView& view) {
  platform::CurlFtpClient client;
  return RunUpload(plan, client, view);
}

UploadErrorCountdown::UploadErrorCountdown(int seconds)
    : shown_(seconds > 0), remaining_(seconds), buttonCaption_(CaptionFor(seconds)) {}

bool UploadErrorCountdown::Tick() {
  if (!shown_) return true;
  if (remaining_ != 0) {
    buttonCaption_ = CaptionFor(remaining_);
    --remaining_;
    return false;
  }
  return true;
}

std::string UploadErrorCountdown::CaptionFor(int seconds) {
  return Sprintf("&OK (Abbruch nach %d Sek.)", seconds);
}

// Stands in for the view on the worker thread: every call is queued for Deliver. The end is kept back
// until the worker has let go of its client, so that Running() is false when UploadFinished arrives.
class UploadJob::QueueingView final : public UploadView {
 public:
  QueueingView(UploadJob& job, UploadView& view) : job_(job), view_(view) {}

  void ShowUploadError(const std::string& message, const std::string& caption, int seconds) override {
    job_.Queue(
        [&view = view_, message, caption, seconds] { view.ShowUploadError(message, caption, seconds); });
  }
  void ShowUploadProgress(const UploadProgress& progress) override {
    job_.Queue([&view = view_, progress] { view.ShowUploadProgress(progress); });
  }
  void UploadFinished(const UploadOutcome& outcome) override { outcome_ = outcome; }

  void QueueFinished() {
    job_.Queue([&view = view_, outcome = outcome_] { view.UploadFinished(outcome); });
  }

 private:
  UploadJob& job_;
  UploadView& view_;
  UploadOutcome outcome_;
};

UploadJob::UploadJob(Wake wake, ClientFactory makeClient)
    : wake_(std::move(wake)), makeClient_(std::move(makeClient)) {
  if (!makeClient_) makeClient_ = [] { return std::make_unique<platform::CurlFtpClient>(); };
}

UploadJob::~UploadJob() {
  RequestCancel();
  Wait();
}

bool UploadJob::Start(UploadPlan plan, UploadView& view) {
  if (running_.load()) return false;
  if (worker_.joinable()) worker_.join();  // the last upload's thread, at its end
  std::unique_ptr<platform::FtpClient> client = makeClient_();
  if (!client) return false;
  cancelRequested_ = false;
  {
    std::lock_guard lock(clientMutex_);
    client_ = client.get();
  }
  running_ = true;
  worker_ = std::thread([this, plan = std::move(plan), &view, client = std::move(client)]() mutable {
    QueueingView queueing(*this, view);
    RunUpload(plan, *client, queueing, &cancelRequested_);
    {
      std::lock_guard lock(clientMutex_);
      client_ = nullptr;
    }
    client.reset();
    running_ = false;
    queueing.QueueFinished();
  });
  return true;
}

void UploadJob::Queue(std::function<void()> call) {
  bool wasEmpty = false;
  {
    std::lock_guard lock(queueMutex_);
    wasEmpty = queue_.empty();
    queue_.push_back(std::move(call));
  }
  // A Deliver already due takes this call as well.
  if (wasEmpty && wake_) wake_();
}

void UploadJob::Deliver() {
  for (;;) {
    std::function<void()> call;
    {
      std::lock_guard lock(queueMutex_);
      if (queue_.empty()) return;
      call = std::move(queue_.front());
      queue_.pop_front();
    }
    call();
  }
}

void UploadJob::RequestCancel() {
  std::lock_guard lock(clientMutex_);
  cancelRequested_ = true;
  if (client_) client_->Abort();
}

void UploadJob::Wait() {
  if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

}  // namespace wex
