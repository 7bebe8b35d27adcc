// The fixture of the Qt tests that drive the whole main window: a demo folder, the program started on it,
// and the window's seams as test doubles.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "cli/demo.hpp"
#include "core/program.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"
#include "support/main_window_fakes.hpp"
#include "ui/main_window.hpp"
#include "ui/upload_dialogs.hpp"

namespace wex::ui {

class DemoWindowTest : public ::testing::Test, public test::ContextFixture<> {
 protected:
  explicit DemoWindowTest(sample::DataSource source) : source_(source) {}

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(cli::CreateDemo(demo.str(), source_, error)) << error;
    start = StartProgram(ctx, demo.str());
    ASSERT_TRUE(start.configurationRead && start.actionListRead);
  }

  // The window as the program shows it, active so that its keys work.
  TForm1& Show() {
    window =
        std::make_unique<TForm1>(ctx, start, forms::MainWindowSeams{files, help, clipboard, dialogs}, job);
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return *window;
  }

  test::TempDir demo;
  StartState start;
  test::FakeFileDialogs files;
  test::RecordingHelpViewer help;
  test::RecordingClipboard clipboard;
  test::FakeMainWindowDialogs dialogs;
  WindowUploadJob uploadJob;
  UploadJob& job = uploadJob.job();
  std::unique_ptr<TForm1> window;  // destroyed before the job

 private:
  sample::DataSource source_;
};

}  // namespace wex::ui
