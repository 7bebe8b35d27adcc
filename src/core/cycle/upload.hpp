// The FTP upload after a generation run: which files go, in which order, how it is shown, and a job
// that runs it away from the user-interface thread.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/actionlist/config.hpp"
#include "core/actionlist/listdat.hpp"
#include "core/platform/ftp_client.hpp"
#include "core/platform/user_interface.hpp"

namespace wex {

inline constexpr const char* kUploadConnectError = "Konnte keine Verbindung herstellen!";
inline constexpr const char* kUploadDirectoryError = "Fehler beim Wechseln des FTP-Verzeichnisses !";
inline constexpr const char* kUploadErrorCaption = "Fehler";
inline constexpr int kUploadErrorSeconds = 30;
inline constexpr int kFtpDefaultPort = 21;

struct ServerAddress {
  std::string host;
  int port = kFtpDefaultPort;
};

// upload_server as "host", "host:port", "[IPv6]" or "[IPv6]:port"; without a valid port, port 21.
ServerAddress SplitServerAddress(const std::string& server);

// The files to upload, full local paths in this order: the style sheet (css_datei, when set and
// css_upload is 1), the index page (when index_erstellen is 1), the page script, every marked HTML
// entry's dateiname as stored, in list order, and last the refresh counter: browsers showing the pages
// on the web site reload when it changes, so it goes when every new page is there.
std::vector<std::string> BuildUploadQueue(const _cnfdat& cnf, const _intdat& intdat,
                                          const ActionList& actions);

// Everything one upload needs, copied from the configuration and the action list when it starts, so
// that the transfer reads nothing the user-interface thread may change meanwhile.
struct UploadPlan {
  std::string server;  // upload_server as stored
  ServerAddress address;
  std::string user;
  std::string password;
  std::string hostDirectory;  // upload_verzeichnis, or "/" when empty
  std::string groupCaption;   // upload_server directly followed by upload_verzeichnis
  std::vector<std::string> queue;
};

UploadPlan MakeUploadPlan(const _cnfdat& cnf, const _intdat& intdat, const ActionList& actions);

// What the progress dialog shows: the group caption, the file being sent and the bar.
struct UploadProgress {
  std::string caption;
  std::string fileName;  // file-name part of the local path
  int position = 0;
  int maximum = 0;
};

struct UploadOutcome {
  platform::MessageResult result = platform::MessageResult::Cancel;  // Ok: the end of the queue was reached
  int filesSent = 0;
  int filesFailed = 0;  // missing locally or refused by the server; they do not stop the upload
};

// The display side of the upload: the progress dialog "Ftp-Upload" and the countdown error dialog.
//
// Threads: RunUpload calls the view on the thread that runs it (the command line's only thread). An
// UploadJob never calls it from its worker: the thread that calls UploadJob::Deliver (the window's) does.
// Either way every call returns at once, without an event loop of its own (dialogs open with show() or
// open(), never exec()): nothing the view does holds the upload, the upload never waits for the user,
// and the window may close at any moment.
//
// Order: at most one ShowUploadError; ShowUploadProgress only after a successful login and directory
// change; UploadFinished exactly once, last.
class UploadView {
 public:
  virtual ~UploadView() = default;

  // A connection or directory error. Show the countdown error dialog (UploadErrorCountdown: caption,
  // message, a button counting down from seconds, closing itself after the last second) and return
  // without waiting for it. Its answer changes nothing: the upload has ended with Cancel, its connection
  // is closed, and UploadFinished follows at once, while the dialog may still count down. A later
  // upload's error may arrive while it is still open: show one dialog at a time, with the newest message.
  virtual void ShowUploadError(const std::string& message, const std::string& caption, int seconds) = 0;

  // The progress dialog: first called when the first file is about to be sent (the dialog opens),
  // then whenever the file or the position changes. Never called when the upload fails before.
  virtual void ShowUploadProgress(const UploadProgress& progress) = 0;

  // The upload has ended and its connection is closed; the progress dialog, if open, closes.
  virtual void UploadFinished(const UploadOutcome& outcome) = 0;
};

// Runs one upload on the calling thread, from logging in to closing the connection. cancelRequested,
// when given, is watched between the steps; to stop a transfer at once, also Abort the client.
platform::MessageResult RunUpload(const UploadPlan& plan, platform::FtpClient& client, UploadView& view,
                                  const std::atomic<bool>* cancelRequested = nullptr);

// The same with a libcurl client of its own: the command line's synchronous upload.
platform::MessageResult RunUpload(const UploadPlan& plan, UploadView& view);

// The countdown of the upload error dialog, driven by a 1-second timer of the front end: the button
// shows the remaining seconds, and the dialog closes itself with OK after the last tick.
class UploadErrorCountdown {
 public:
  explicit UploadErrorCountdown(int seconds);

  // False for 0 seconds or less: the dialog is not shown and the result is Cancel at once.
  bool Shown() const { return shown_; }
  const std::string& ButtonCaption() const { return buttonCaption_; }

  // One second has passed; true when the dialog closes now with OK.
  bool Tick();

 private:
  static std::string CaptionFor(int seconds);

  bool shown_;
  int remaining_;
  std::string buttonCaption_;
};

// Runs uploads on a thread of their own, one at a time, so that the window stays responsive while the
// files go out. The worker never calls the view and never waits for the user-interface thread: it queues
// the view's calls and wakes that thread, which hands them to the view with Deliver. So an error dialog
// that is still counting down holds nothing, and ending the program during an upload returns promptly.
//
// Threads: everything but RequestCancel (any thread) and the wake callback (the worker) happens on the
// user-interface thread, the one that owns the job. In a Qt window that owns the job as a member:
//   UploadJob job_{[this] {
//     QMetaObject::invokeMethod(this, [this] { job_.Deliver(); }, Qt::QueuedConnection);
//   }};
// The job, destroyed with the window's members, has joined its worker before the window's QObject part
// drops the calls still posted.
class UploadJob {
 public:
  using ClientFactory = std::function<std::unique_ptr<platform::FtpClient>()>;

  // Called on the worker thread when calls for the view are waiting. It only arranges for Deliver to run
  // on the user-interface thread (Qt: a queued call to an object the job's owner destroys after the job)
  // and returns; it must never wait for that thread.
  using Wake = std::function<void()>;

  // Uploads with libcurl, or with the clients makeClient gives.
  explicit UploadJob(Wake wake, ClientFactory makeClient = {});

  // Ending the program: cancels a running upload, drops its connection at once (no QUIT) and waits for
  // the worker, which waits for nobody. Calls not yet delivered to the view are dropped.
  ~UploadJob();
  UploadJob(const UploadJob&) = delete;
  UploadJob& operator=(const UploadJob&) = delete;

  // Starts the upload; false, and nothing started, while another one runs. The view receives its calls
  // through Deliver and must stay valid until its UploadFinished or the job's end.
  bool Start(UploadPlan plan, UploadView& view);

  // Hands every call queued for the views to them, in the order the uploads made them. Safe to call
  // more often than woken, and from within a view's call; but a view's call must not destroy the job.
  void Deliver();

  // True from Start until the upload's connection is closed; false by the time its UploadFinished is
  // delivered. A generation must not start meanwhile, since it would rewrite the files being sent.
  bool Running() const { return running_.load(); }

  // "&Abbrechen": from any thread; the transfer stops at once and the upload ends with Cancel.
  void RequestCancel();

  // Waits until the running upload, if any, has ended; its calls for the view are then all queued.
  void Wait();

 private:
  class QueueingView;

  void Queue(std::function<void()> call);

  Wake wake_;
  ClientFactory makeClient_;
  std::thread worker_;
  std::atomic<bool> running_{false};
  std::atomic<bool> cancelRequested_{false};
  std::mutex clientMutex_;
  platform::FtpClient* client_ = nullptr;  // the running upload's client, for RequestCancel
  std::mutex queueMutex_;
  std::deque<std::function<void()>> queue_;  // calls for the views, oldest first
};

}  // namespace wex
