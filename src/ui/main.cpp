// wexplakard: the desktop program. Start sequence, application object, main window, message loop, end.
#include "core/platform/files.hpp"
#include "ui/application.hpp"

int main(int argc, char** argv) {
  wex::ui::WexApplication app(argc, argv);
  wex::ui::DesktopProgram program;
  program.Start(wex::platform::CurrentDirectory());
  int status = 0;
  {
    const auto window = program.CreateMainWindow();
    window->show();
    status = wex::ui::WexApplication::exec();
  }
  program.End();
  return status;
}
