// The help window on a text browser, and where the help pages are found.
#include "ui/platform/qt_help_viewer.hpp"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/platform/qt_text.hpp"

#ifndef WEX_HELP_FROM_BINDIR
// The path is relative to the executable's folder and can be replaced at build time;
// FindHelpFolder resolves its ".." with cleanPath.
#define WEX_HELP_FROM_BINDIR "../share/wexplakard/help"
#endif

namespace wex::ui {
namespace {

// This page is both what ShowContents shows and the file FindHelpFolder checks to decide whether a
// folder holds the help.
const QString kContents = QString::fromLatin1(platform::kHelpContentsTopic);

// A topic names a page of the folder itself, never a path leading out of it.
bool IsPageName(const QString& topic) {
  // Without separators or "..", QDir::filePath can only join the name onto the help folder itself,
  // and the name must end in ".html".
  return !topic.isEmpty() && !topic.contains(QLatin1Char('/')) && !topic.contains(QLatin1Char('\\')) &&
         topic != QLatin1String("..") && topic.endsWith(QLatin1String(".html"));
}

}  // namespace

// Qt::Window makes this a top-level window with its own frame even though it has a parent, and it
// is destroyed along with that parent.
HelpWindow::HelpWindow(const QString& helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(helpFolder) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("WexPlakard - Hilfe"));

  auto* contents = new QPushButton(QStringLiteral("&Inhalt"));
  contents->setObjectName(QStringLiteral("ButtonInhalt"));
  auto* back = new QPushButton(QStringLiteral("< &Zurück"));
  back->setObjectName(QStringLiteral("ButtonZurueck"));
  auto* forward = new QPushButton(QStringLiteral("&Vor >"));
  forward->setObjectName(QStringLiteral("ButtonVor"));
  // Both stay disabled until the browser reports history through backwardAvailable and
  // forwardAvailable.
  back->setEnabled(false);
  forward->setEnabled(false);

  browser_ = new QTextBrowser;
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenExternalLinks(true);
  // Relative references inside a page, such as images, are looked up in the help folder.
  browser_->setSearchPaths({folder_});

  connect(contents, &QPushButton::clicked, this, &HelpWindow::ShowContents);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  // The title follows the page's own title and falls back to the plain caption when the page has
  // none.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("WexPlakard - Hilfe")
                                   : QStringLiteral("WexPlakard - Hilfe: ") + title);
  });

  auto* bar = new QHBoxLayout;
  bar->addWidget(contents);
  bar->addWidget(back);
  bar->addWidget(forward);
  bar->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(browser_, 1);

  // The size is measured in text lines, so it scales with the font: a 16-pixel line gives 832 by
  // 640.
  const int line = fontMetrics().height();
  resize(52 * line, 40 * line);
}

void HelpWindow::ShowTopic(const QString& topic) {
  const QString page = QDir(folder_).filePath(topic);
  // A missing folder, a name that is not a bare page, or a page that does not exist all lead to
  // the contents instead.
  if (folder_.isEmpty() || !IsPageName(topic) || !QFileInfo(page).isFile()) {
    ShowContents();
    return;
  }
  browser_->setSource(QUrl::fromLocalFile(page));
}

void HelpWindow::ShowContents() {
  const QString page = QDir(folder_).filePath(kContents);
  if (!folder_.isEmpty() && QFileInfo(page).isFile()) {
    browser_->setSource(QUrl::fromLocalFile(page));
    return;
  }
  // Without a contents page there is nothing to load, so the window shows this fixed text.
  browser_->setHtml(
      QStringLiteral("<h2>Hilfe nicht gefunden</h2><p>Die Hilfeseiten von WexPlakard wurden "
                     "weder neben dem Programm noch in seinem Installationsordner gefunden.</p>"));
}

QString QtHelpViewer::FindHelpFolder() {
  const QDir bin(QCoreApplication::applicationDirPath());
  // The build tree's "help" beside the executable is tried before the installed share folder.
  for (const QString& candidate : {bin.filePath(QStringLiteral("help")),
                                   QDir::cleanPath(bin.filePath(QStringLiteral(WEX_HELP_FROM_BINDIR)))}) {
    // A candidate counts only when the contents page is there.
    if (QFileInfo(QDir(candidate).filePath(kContents)).isFile()) return candidate;
  }
  return {};
}

QtHelpViewer::QtHelpViewer(QWidget* parent, std::optional<QString> helpFolder)
    : parent_(parent), folder_(std::move(helpFolder)) {}

void QtHelpViewer::MoveWindowTo(QWidget* owner) {
  if (!window_ || window_->parentWidget() == owner) return;
  const bool visible = window_->isVisible();
  // The geometry is saved before reparenting so that the window reappears where it was.
  const QRect geometry = window_->geometry();
  window_->setParent(owner, Qt::Window);  // hides it
  window_->setGeometry(geometry);
  if (visible) window_->show();
}

// window_ is a QPointer, so a window its owner has already deleted reads as null here.
QtHelpViewer::~QtHelpViewer() {
  // A window of a main window goes with it; one without a parent is this viewer's.
  if (window_ && !window_->parentWidget()) delete window_.data();
}

void QtHelpViewer::ShowTopic(const std::string& topic) {
  // The search runs only once: an empty result is kept too, so later topics show the not-found
  // text without searching again.
  if (!folder_) folder_ = FindHelpFolder();
  // Asked from a modal dialog, the window belongs to the dialog while it is open, so that the dialog does not
  // block it; when the dialog closes, the window goes back to the main window and stays open.
  QWidget* modal = QApplication::activeModalWidget();
  // Without a modal dialog and before SetParent, the owner is null and the window has no parent,
  // so the destructor deletes it.
  QWidget* owner = modal ? modal : parent_.data();
  if (!window_)
    window_ = new HelpWindow(*folder_, owner);
  else
    MoveWindowTo(owner);
  // The window is the context of the connection, so the lambda stops being called once the window
  // is destroyed.
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    QObject::connect(dialog, &QDialog::finished, window_, [this] { MoveWindowTo(parent_); });
  window_->ShowTopic(ToQt(topic));
  // Showing, raising and activating brings an already open window to the front as well.
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace wex::ui
