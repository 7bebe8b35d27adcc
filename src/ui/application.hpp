// The desktop program's application object: the message loop that survives an exception, and the one set
// of program-wide objects of a running program.
#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <string>

#include "core/context.hpp"
#include "core/cycle/upload.hpp"
#include "core/forms/page_display.hpp"
#include "core/platform/clock.hpp"
#include "core/platform/help_viewer.hpp"
#include "core/platform/page_server.hpp"
#include "core/platform/system_info.hpp"
#include "core/program.hpp"
#include "ui/main_window.hpp"
#include "ui/main_window_dialogs.hpp"
#include "ui/platform/qt_browser_launcher.hpp"
#include "ui/platform/qt_clipboard.hpp"
#include "ui/platform/qt_file_dialogs.hpp"
#include "ui/platform/qt_help_viewer.hpp"
#include "ui/platform/qt_user_interface.hpp"
#include "ui/upload_dialogs.hpp"

namespace wex::ui {

// The message loop: an exception that reaches it is shown with its text, and the program goes on.
class WexApplication : public QApplication {
 public:
  using ExceptionReport = std::function<void(const QString& text)>;

  WexApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Where the text of an exception goes; a message box with the program's name unless set.
  void SetExceptionReport(ExceptionReport report) { report_ = std::move(report); }

 private:
  void Report(const QString& text);

  ExceptionReport report_;
};

// Context, platform, upload job and dialogs of one running desktop program.
class DesktopProgram {
 public:
  DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  // The start sequence in the start directory: start values, configuration, working action list, protocol.
  void Start(const std::string& startDirectory);

  // The main window, with the message boxes, file dialogs and dialogs modal to it.
  std::unique_ptr<TForm1> CreateMainWindow();

  // The end sequence, after the main window was closed: the working action list and the configuration.
  void End();

  QtUserInterface ui;
  platform::SystemClock clock;
  Context ctx{ui, clock};
  StartState start;
  QtFileDialogs fileDialogs{ui};
  QtClipboard clipboard;
  platform::HostSystemInfo systemInfo;
  QtHelpViewer help;
  WindowUploadJob uploadJob;
  QtMainWindowDialogs dialogs;
  std::unique_ptr<platform::PageServer> pageServer = platform::MakePageServer();
  QtBrowserLauncher browser;
  forms::PageDisplay pageDisplay{ctx, *pageServer, browser};
};

}  // namespace wex::ui
