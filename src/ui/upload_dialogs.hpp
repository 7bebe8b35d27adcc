// The upload's dialogs: the progress dialog with its cancel button, the error dialog that closes itself
// after a countdown, and the upload view that feeds both from the upload job's thread.
#pragma once

#include <QDialog>
#include <QTimer>
#include <optional>
#include <string>

#include "core/cycle/upload.hpp"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace wex::ui {

// "Ftp-Upload": the server and directory, a progress bar and the file being sent. "&Abbrechen" and the
// window's close box stop the upload at once.
class TWexGUploadDlg : public QDialog {
  Q_OBJECT
 public:
  TWexGUploadDlg(UploadJob& job, QWidget* parent);

  // Opens the dialog (window-modal, without blocking) or updates it.
  void ShowProgress(const UploadProgress& progress);

  // The upload has ended: the dialog closes with OK when the end of the queue was reached.
  void Finish(const UploadOutcome& outcome);

  // "&Abbrechen", Escape and the close box.
  void reject() override;

 private:
  UploadJob& job_;
  QGroupBox* group_;
  QProgressBar* bar_;
  QLabel* fileName_;
  QPushButton* cancel_;
};

// The error of an upload, with the OK button counting down the seconds until the dialog closes itself, so
// that an unattended station never waits on it.
class TUploadErrorDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TUploadErrorDlg(QWidget* parent);

  // Shows the message under the caption without blocking; false, and nothing shown, for 0 seconds or less.
  // A dialog still open shows the new message and starts counting again.
  bool Open(const std::string& message, const std::string& caption, int seconds);

  // The countdown's tick; one second unless a test shortens it.
  void SetTickInterval(int milliseconds) { timer_.setInterval(milliseconds); }

  // One second has passed: the button shows the seconds left, or the dialog closes with OK.
  void Tick();

  void done(int result) override;

 private:
  QLabel* label_;
  QPushButton* button_;
  QTimer timer_;
  std::optional<UploadErrorCountdown> countdown_;
};

// The upload job of a window: the job's calls for its view reach the user-interface thread through a queued
// call, so the worker never waits for the window.
class WindowUploadJob {
 public:
  explicit WindowUploadJob(UploadJob::ClientFactory makeClient = {});
  UploadJob& job() { return job_; }

 private:
  QObject receiver_;  // destroyed after the job, and with it any delivery still queued
  UploadJob job_;
};

// The window's upload view: the job delivers its calls on the user-interface thread (WindowUploadJob), and
// none of them waits: the dialogs open without blocking, the error dialog counts down by itself.
class QtUploadView final : public UploadView {
 public:
  QtUploadView(UploadJob& job, QWidget* window);

  void ShowUploadError(const std::string& message, const std::string& caption, int seconds) override;
  void ShowUploadProgress(const UploadProgress& progress) override;
  void UploadFinished(const UploadOutcome& outcome) override;

  TWexGUploadDlg* progressDialog() const { return progress_; }
  TUploadErrorDlg* errorDialog() const { return error_; }

 private:
  // Children of the window; the window ends the upload job before it destroys them.
  TWexGUploadDlg* const progress_;
  TUploadErrorDlg* const error_;
};

}  // namespace wex::ui
