// The desktop program's application object.
#include "ui/application.hpp"

#include <QMessageBox>
#include <exception>

#include "core/platform/cp1252.hpp"

namespace wex::ui {

WexApplication::WexApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // This name is also the title of the fallback message box in Report.
  setApplicationName(QStringLiteral("WexPlakard"));
}

// Any exception thrown while an event is handled ends here: it is reported, the event counts as
// not handled, and the loop goes on with the next event.
bool WexApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    Report(QString::fromUtf8(e.what()));
  } catch (...) {
    Report(QStringLiteral("Unbekannter Fehler"));
  }
  return false;
}

void WexApplication::Report(const QString& text) {
  if (report_) {
    report_(text);
    return;
  }
  // The box is modal to the active window, if there is one.
  QMessageBox::critical(activeWindow(), applicationName(), text);
}

// dialogs takes references to ctx, start, fileDialogs, help and systemInfo. These members are
// declared before it, so they are built before it.
DesktopProgram::DesktopProgram() : dialogs(DialogServices{ctx, start, fileDialogs, help, systemInfo}) {}

void DesktopProgram::Start(const std::string& startDirectory) { start = StartProgram(ctx, startDirectory); }

std::unique_ptr<TForm1> DesktopProgram::CreateMainWindow() {
  auto window = std::make_unique<TForm1>(
      ctx, start, forms::MainWindowSeams{fileDialogs, help, clipboard, dialogs, &pageDisplay},
      uploadJob.job());
  // The platform objects get the window as parent only once it exists, so their boxes and dialogs
  // become modal to it.
  ui.SetParent(window.get());
  fileDialogs.SetParent(window.get());
  help.SetParent(window.get());
  dialogs.SetParent(window.get());
  return window;
}

void DesktopProgram::End() { EndProgram(ctx, start, UnreadFiles::BackUpWhenChanged); }

}  // namespace wex::ui
