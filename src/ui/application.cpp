// The desktop program's application object.
#include "ui/application.hpp"

#include <QMessageBox>
#include <exception>

#include "core/platform/cp1252.hpp"

namespace wex::ui {

namespace {

// Stands in for the help window until this build has one.
class MissingHelpViewer final : public platform::HelpViewer {
 public:
  explicit MissingHelpViewer(platform::UserInterface& ui) : ui_(ui) {}
  void ShowTopic(const std::string&) override {
    ui_.ShowMessage("Die Hilfe ist in dieser Ausgabe noch nicht enthalten.", "Meldung",
                    platform::MessageIcon::Information, platform::MessageButtons::Ok);
  }

 private:
  platform::UserInterface& ui_;
};

}  // namespace

WexApplication::WexApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("WexPlakard"));
}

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
  QMessageBox::critical(activeWindow(), applicationName(), text);
}

DesktopProgram::DesktopProgram()
    : help(std::make_unique<MissingHelpViewer>(ui)),
      dialogs(DialogServices{ctx, start, fileDialogs, *help, systemInfo}) {}

void DesktopProgram::Start(const std::string& startDirectory) { start = StartProgram(ctx, startDirectory); }

std::unique_ptr<TForm1> DesktopProgram::CreateMainWindow() {
  auto window = std::make_unique<TForm1>(
      ctx, start, forms::MainWindowSeams{fileDialogs, *help, clipboard, dialogs}, uploadJob.job());
  ui.SetParent(window.get());
  fileDialogs.SetParent(window.get());
  dialogs.SetParent(window.get());
  return window;
}

void DesktopProgram::End() { EndProgram(ctx, start); }

}  // namespace wex::ui
