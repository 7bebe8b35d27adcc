// The main window's menu item "Anzeige im Browser" on the demo, on the offscreen platform: the pages served
// by the real page server, the index page handed to the browser.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>

#include "cli/demo.hpp"
#include "core/forms/page_display.hpp"
#include "support/fakes.hpp"
#include "support/http_client.hpp"
#include "support/main_window_fakes.hpp"
#include "ui/main_window.hpp"

namespace wex::ui {
namespace {

// The demo is generated, then the menu item starts the page server and hands the browser the index
// URL; fetching that URL must give the generated file.
TEST(browser_menu, shows_the_generated_pages_through_the_page_server) {
  test::TempDir demo;
  test::RecordingUserInterface ui;
  platform::FixedClock clock{test::SampleTime()};
  Context ctx{ui, clock};
  std::string error;
  ASSERT_TRUE(cli::CreateDemo(demo.str(), sample::DataSource::LegacyFiles, error)) << error;
  const StartState start = StartProgram(ctx, demo.str());
  test::FakeFileDialogs files;
  test::RecordingHelpViewer help;
  test::RecordingClipboard clipboard;
  test::FakeMainWindowDialogs dialogs;
  auto server = platform::MakePageServer();
  test::RecordingBrowser browser;
  forms::PageDisplay display{ctx, *server, browser, 0, "127.0.0.1"};
  WindowUploadJob uploadJob;
  TForm1 window(ctx, start, forms::MainWindowSeams{files, help, clipboard, dialogs, &display},
                uploadJob.job());

  auto* item = window.findChild<QAction*>(QStringLiteral("MenuAnzeigeImBrowser"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Anzeige im Browser"));
  EXPECT_TRUE(window.menuBar()->actions().contains(item));

  // Generating first puts WexIndex.html into the output folder for the server to serve.
  window.form().GenerateCommand();
  item->trigger();
  // The server's port is only known once the item has started it, so the URL is built after this
  // check.
  ASSERT_TRUE(server->Running());
  const std::string url = "http://127.0.0.1:" + std::to_string(server->Port()) + "/WexIndex.html";
  // Exactly one page, the index on the server's port, went to the browser.
  EXPECT_EQ(browser.pages, std::vector<std::string>{url});
  const auto page = test::HttpRequest(server->Port(), "GET", "/WexIndex.html");
  EXPECT_EQ(page.status, 200);
  // The served body must equal the generated file byte for byte.
  EXPECT_EQ(page.body, test::ReadAll(demo / "ausgabe" / "WexIndex.html"));
}

}  // namespace
}  // namespace wex::ui
