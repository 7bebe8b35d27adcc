// wexplakard: the desktop program. Start sequence, application object, main window, message loop, end.
#include <QMessageBox>

#include "core/platform/files.hpp"
#include "core/platform/memory.hpp"
#include "ui/application.hpp"
#include "ui/platform/qt_text.hpp"

int main(int argc, char** argv) {
  wex::platform::KeepFreedMemoryForReuse();
  wex::ui::WexApplication app(argc, argv);
  wex::ui::DesktopProgram program;
  // The start directory holds the settings and the action list; a name that cannot be stored is refused.
  const auto startDirectory = wex::platform::CurrentDirectory();
  if (!startDirectory.field) {
    QMessageBox::critical(nullptr, QStringLiteral("Fehler"), wex::ui::ToQt(startDirectory.refusal));
    return 1;
  }
  program.Start(*startDirectory.field);
  int status = 0;
  {
    const auto window = program.CreateMainWindow();
    window->show();
    status = wex::ui::WexApplication::exec();
  }
  program.End();
  return status;
}
