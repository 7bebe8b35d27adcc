// "Anzeige im Browser": the real page server on loopback, a browser that records the pages it was asked for.
#include "core/forms/page_display.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/actionlist/configuration.hpp"
#include "core/platform/cp1252.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"
#include "support/http_client.hpp"
#include "support/main_window_fakes.hpp"

namespace wex::forms {
namespace {

namespace fs = std::filesystem;

// The page server is real and listens on loopback; only the browser is a recorder. The served
// pages can therefore be fetched over HTTP.
struct PageDisplayTest : ::testing::Test, test::ContextFixture<> {
  test::TempDir out;
  std::unique_ptr<platform::PageServer> server = platform::MakePageServer();
  test::RecordingBrowser browser;
  // Port 0: the system's choice, so that the test never meets a port in use.
  PageDisplay display{ctx, *server, browser, 0, "127.0.0.1"};

  // The output folder holds the index page that Show opens.
  PageDisplayTest() {
    SetOutputFolder(ctx.cnf, out.str());
    SetIndexFileName(ctx.cnf, "WexIndex.html");
    test::WriteAll(out / "WexIndex.html", "Übersicht"_w);
  }
  // Builds the address from the port the server actually bound, since port 0 leaves the choice to
  // the system.
  std::string Url(const char* name) const {
    return "http://127.0.0.1:" + std::to_string(server->Port()) + name;
  }
};

TEST_F(PageDisplayTest, starts_the_server_once_and_opens_the_index_page_each_time) {
  display.Show();
  ASSERT_TRUE(server->Running());
  EXPECT_TRUE(ui.messages.empty());  // bound to loopback: no addresses on the network to tell
  ASSERT_EQ(browser.pages, std::vector<std::string>{Url("/WexIndex.html")});
  // Fetching the page shows that the server serves the output folder.
  EXPECT_EQ(test::HttpRequest(server->Port(), "GET", "/WexIndex.html").body, "Übersicht"_w);

  const int port = server->Port();
  // A second Show keeps the running server on the same port and opens the browser once more.
  display.Show();
  EXPECT_EQ(server->Port(), port);
  EXPECT_EQ(browser.pages.size(), 2u);
}

TEST_F(PageDisplayTest, the_settings_lead_a_running_server_to_the_new_output_folder) {
  display.Show();
  test::TempDir other;
  test::WriteAll(other / "Halle.html", "neu");
  SetOutputFolder(ctx.cnf, other.str());
  SetIndexFileName(ctx.cnf, "Halle.html");
  // SettingsChanged moves the running server to the new folder and index name, so "/" now
  // redirects to Halle.html.
  display.SettingsChanged();
  EXPECT_EQ(test::HttpRequest(server->Port(), "GET", "/").header("location"), "/Halle.html");
  EXPECT_EQ(test::HttpRequest(server->Port(), "GET", "/Halle.html").body, "neu");
  EXPECT_EQ(display.LocalIndexUrl(), Url("/Halle.html"));
}

TEST_F(PageDisplayTest, what_stands_in_the_way_is_told_and_no_browser_opens_in_vain) {
  // The port is taken by another program.
  auto occupant = platform::MakePageServer();
  std::string error;
  ASSERT_TRUE(occupant->Start({out.str(), "", "127.0.0.1", 0}, error));
  // This display asks for the port the occupant holds. Its start fails with a message naming that
  // port, and the shared server stays stopped.
  PageDisplay blocked{ctx, *server, browser, occupant->Port(), "127.0.0.1"};
  blocked.Show();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Fehler");
  EXPECT_NE(ui.messages[0].text.find("Port " + std::to_string(occupant->Port()) + " ist schon belegt"),
            std::string::npos)
      << ui.messages[0].text;
  EXPECT_FALSE(server->Running());

  // No index page yet.
  fs::remove(out / "WexIndex.html");
  // The fixture's display, on a free port, refuses because the index page is missing. The messages
  // add up across the three checks.
  display.Show();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text,
            "Die Übersicht\nWexIndex.html\nist noch nicht erstellt: zuerst generieren (F6)!"_w);
  EXPECT_EQ(ui.messages[1].caption, "Meldung");

  // A computer without a browser.
  test::WriteAll(out / "WexIndex.html", "da");
  browser.opens = false;
  display.Show();
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[2].text, "Der Browser lässt sich nicht öffnen.\nDie Seiten sind unter\n"_w +
                                     Url("/WexIndex.html") + "\nzu sehen.");
  // The two earlier refusals opened no page, so only the failed attempt was recorded.
  EXPECT_EQ(browser.pages.size(), 1u);  // only the attempt that failed
}

TEST_F(PageDisplayTest, on_all_addresses_the_screens_learn_where_to_look) {
  PageDisplay network{ctx, *server, browser, 0, "0.0.0.0"};
  network.Show();
  ASSERT_TRUE(server->Running());
  std::string expected;
  // The expected text depends on the machine. Each reachable address except loopback is listed,
  // and a machine with none gets no message at all.
  for (const std::string& host : platform::ReachableHosts("0.0.0.0"))
    if (host != "127.0.0.1") expected += "\n" + platform::PageUrl(host, server->Port(), "WexIndex.html");
  if (expected.empty()) {
    EXPECT_TRUE(ui.messages.empty());
  } else {
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Die Seiten des Ausgabeordners sind jetzt im Netz zu sehen, solange WexPlakard läuft.\n"
              "Auf den Bildschirmen in der Halle im Browser öffnen:"_w +
                  expected);
  }
  EXPECT_EQ(browser.pages, std::vector<std::string>{Url("/WexIndex.html")});
}

}  // namespace
}  // namespace wex::forms
