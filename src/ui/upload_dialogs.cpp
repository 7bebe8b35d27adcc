// The upload's progress and error dialogs.
#include "ui/upload_dialogs.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/platform/qt_text.hpp"

namespace wex::ui {

// Window-modal with only a title and a close box. The close box reaches reject() just like the
// cancel button, so every way the user closes the dialog also asks the job to stop.
TWexGUploadDlg::TWexGUploadDlg(UploadJob& job, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), job_(job) {
  setObjectName(QStringLiteral("TWexGUploadDlg"));
  setWindowTitle(QStringLiteral("Ftp-Upload"));
  // WindowModal blocks only the parent window, and open() shows the dialog without a nested event
  // loop, so the job's queued deliveries keep arriving while it is up.
  setWindowModality(Qt::WindowModal);

  group_ = new QGroupBox(QStringLiteral("Upload"), this);
  group_->setObjectName(QStringLiteral("GroupBoxUpload"));
  bar_ = new QProgressBar(group_);
  bar_->setObjectName(QStringLiteral("ProgressBarUpload"));
  bar_->setMinimumWidth(510);
  bar_->setTextVisible(false);
  fileName_ = new QLabel(group_);
  fileName_->setObjectName(QStringLiteral("LabelDatei"));
  auto* groupLayout = new QVBoxLayout(group_);
  groupLayout->addWidget(bar_);
  groupLayout->addWidget(fileName_);

  cancel_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
  cancel_->setObjectName(QStringLiteral("ButtonUploadAbbrechen"));
  cancel_->setMinimumWidth(100);
  connect(cancel_, &QPushButton::clicked, this, &TWexGUploadDlg::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel_);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group_);
  layout->addLayout(buttons);
  // SetFixedSize makes the dialog take its layout's size hint, so the 510-pixel bar sets the least
  // width and a long file name widens the dialog.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TWexGUploadDlg::ShowProgress(const UploadProgress& progress) {
  // Position 0 begins an upload; later calls of an upload the user cancelled are left unseen.
  if (progress.position == 0 && !isVisible()) {
    // The caption is set only when an upload begins, so it stays the same for every later call of
    // that run.
    group_->setTitle(ToQt(progress.caption));
    open();
  }
  // A dialog the user closed stays hidden for the rest of the run, until a call with position 0
  // opens it again.
  if (!isVisible()) return;
  // The range is set again on each call. For example, maximum 4 and position 2 fill half the bar.
  bar_->setRange(0, progress.maximum);
  bar_->setValue(progress.position);
  fileName_->setText(ToQt(progress.fileName));
}

void TWexGUploadDlg::Finish(const UploadOutcome& outcome) {
  // Only a visible dialog is ended, so one the user already cancelled keeps its Rejected result.
  // An Ok result gives Accepted, and any other gives Rejected.
  if (isVisible()) QDialog::done(outcome.result == platform::MessageResult::Ok ? Accepted : Rejected);
}

void TWexGUploadDlg::reject() {
  // The job is asked to stop before the dialog hides, and the hidden dialog then ignores the run's
  // later progress.
  job_.RequestCancel();
  QDialog::reject();
}

TUploadErrorDlg::TUploadErrorDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("TUploadErrorDlg"));
  setWindowModality(Qt::WindowModal);
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("LabelFehler"));
  label_->setAlignment(Qt::AlignCenter);
  label_->setMinimumWidth(300);
  button_ = new QPushButton(QStringLiteral("&Ok"), this);
  button_->setObjectName(QStringLiteral("ButtonFehlerOk"));
  button_->setDefault(true);
  connect(button_, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(button_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->addWidget(label_);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The timer repeats, calling Tick() on each timeout. SetTickInterval can change the interval
  // before Open starts it.
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &TUploadErrorDlg::Tick);
}

bool TUploadErrorDlg::Open(const std::string& message, const std::string& caption, int seconds) {
  // Each call replaces the countdown with a new one, which is how a dialog already open starts
  // counting again.
  countdown_.emplace(seconds);
  if (!countdown_->Shown()) return false;
  setWindowTitle(ToQt(caption));
  label_->setText(ToQt(message));
  button_->setText(ToQt(countdown_->ButtonCaption()));
  // start() also restarts a running timer, so the first tick of a new message comes a full
  // interval later.
  timer_.start();
  // An open dialog is only relabelled, not opened again.
  if (!isVisible()) open();
  return true;
}

void TUploadErrorDlg::Tick() {
  // With no countdown, or once the countdown says it has run out, the dialog closes with OK.
  if (!countdown_ || countdown_->Tick()) {
    accept();
    return;
  }
  button_->setText(ToQt(countdown_->ButtonCaption()));
}

// The OK button, Escape, the close box and the countdown all end here. Each of them stops the
// timer and drops the countdown, so a stray tick afterwards just calls accept().
void TUploadErrorDlg::done(int result) {
  timer_.stop();
  countdown_.reset();
  QDialog::done(result);
}

// The job's notification posts a call to receiver_, which runs on receiver_'s thread (the thread
// that built this object) and makes the job deliver there. receiver_ is declared first, so it
// exists before job_ can notify.
WindowUploadJob::WindowUploadJob(UploadJob::ClientFactory makeClient)
    : job_(
          [this] {
            QMetaObject::invokeMethod(
                &receiver_, [this] { job_.Deliver(); }, Qt::QueuedConnection);
          },
          std::move(makeClient)) {}

// Both dialogs are children of the window, which owns and deletes them; the view keeps only
// pointers.
QtUploadView::QtUploadView(UploadJob& job, QWidget* window)
    : progress_(new TWexGUploadDlg(job, window)), error_(new TUploadErrorDlg(window)) {}

void QtUploadView::ShowUploadError(const std::string& message, const std::string& caption, int seconds) {
  // Open's result is dropped: with 0 seconds or less nothing appears.
  error_->Open(message, caption, seconds);
}

void QtUploadView::ShowUploadProgress(const UploadProgress& progress) { progress_->ShowProgress(progress); }

void QtUploadView::UploadFinished(const UploadOutcome& outcome) { progress_->Finish(outcome); }

}  // namespace wex::ui
