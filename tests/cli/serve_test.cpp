// wexplakard-cli serve and watch --serve end to end: a real server process answering raw HTTP requests.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>

#include "core/platform/cp1252.hpp"
#include "core/platform/page_server.hpp"
#include "support/cli_runner.hpp"
#include "support/fakes.hpp"
#include "support/http_client.hpp"

namespace wex {
namespace {

namespace fs = std::filesystem;

// Waits up to ten seconds until the command's standard output shows the address of the index page; its
// port, or 0.
int WaitForPort(const test::BackgroundCli& cli) {
  const std::regex address("http://127\\.0\\.0\\.1:([0-9]+)/WexIndex\\.html");
  for (int i = 0; i < 100; ++i) {
    std::smatch m;
    const std::string shown = cli.out();
    // m[1] is the group of digits after the colon.
    if (std::regex_search(shown, m, address)) return std::stoi(m[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}

struct ServeTest : ::testing::Test {
  test::TempDir dir;
  fs::path demo = dir / "d";
  void SetUp() override {
    ASSERT_EQ(test::RunCli(dir.path(), {"demo", "d"}).status, 0);
    ASSERT_EQ(test::RunCli(demo, {"generate"}).status, 0);
  }
};

TEST_F(ServeTest, serve_answers_until_sigterm_and_leaves_the_settings_and_action_list_alone) {
  test::BackgroundCli cli(demo, {"serve", "--port", "0", "--bind", "127.0.0.1"});
  const int port = WaitForPort(cli);
  ASSERT_GT(port, 0) << cli.out() << cli.err();
  EXPECT_EQ(cli.out().rfind("Serving " + (demo / "ausgabe").string() + " - open in a browser:\n", 0), 0u)
      << cli.out();

  const auto index = test::HttpRequest(port, "GET", "/WexIndex.html");
  EXPECT_EQ(index.status, 200);
  EXPECT_EQ(index.body, test::ReadAll(demo / "ausgabe" / "WexIndex.html"));
  const auto text = test::HttpRequest(port, "GET", "/WexErg9.txt");
  // Text pages are sent with the Windows-1252 charset that they are written in.
  EXPECT_EQ(text.header("content-type"), "text/plain; charset=windows-1252");
  EXPECT_EQ(text.body, test::ReadAll(demo / "ausgabe" / "WexErg9.txt"));
  // A path that climbs out of the output folder is refused with 403, and the refusal is logged on
  // standard error.
  EXPECT_EQ(test::HttpRequest(port, "GET", "/../WexPlakard.kfg").status, 403);

  // Meanwhile the desktop program saves its action list; the server's end must not undo that.
  const std::string saved = test::ReadAll(demo / "Plakard.plk") + "x";
  test::WriteAll(demo / "Plakard.plk", saved);
  const std::string kfg = test::ReadAll(demo / "WexPlakard.kfg");

  // Stopping the server must write neither the list nor the settings, so the outside change to
  // Plakard.plk survives.
  EXPECT_EQ(cli.Stop(), 0);
  EXPECT_EQ(cli.err(), "Abgelehnt (403): GET /../WexPlakard.kfg von 127.0.0.1\nWebserver beendet\n");
  EXPECT_EQ(test::ReadAll(demo / "Plakard.plk"), saved);
  EXPECT_EQ(test::ReadAll(demo / "WexPlakard.kfg"), kfg);
}

TEST_F(ServeTest, a_port_in_use_ends_serve_and_watch_with_a_message_naming_it) {
  auto occupant = platform::MakePageServer();
  std::string error;
  // The occupant takes a free port first, and both commands are then told to bind that same port.
  ASSERT_TRUE(occupant->Start({dir.str(), "", "127.0.0.1", 0}, error)) << error;
  const std::string port = std::to_string(occupant->Port());
  const std::string counter = test::ReadAll(demo / "ausgabe" / "Refreshindex.txt");
  for (const char* command : {"serve", "watch"}) {
    std::vector<std::string> args = {command, "--port", port, "--bind", "127.0.0.1"};
    // watch starts a web server only with --serve.
    if (std::string(command) == "watch") args.push_back("--serve");
    const auto r = test::RunCli(demo, args);
    EXPECT_EQ(r.status, 1) << command;
    EXPECT_NE(r.err.find("wexplakard-cli " + std::string(command) +
                         ": Der Webserver kann nicht starten: Port " + port + " ist schon belegt"),
              std::string::npos)
        << r.err;
  }
  // watch refuses to start before its first run, so the counter is unchanged.
  EXPECT_EQ(test::ReadAll(demo / "ausgabe" / "Refreshindex.txt"), counter);  // watch generated nothing
}

TEST_F(ServeTest, watch_serve_regenerates_and_serves_at_once) {
  test::BackgroundCli cli(demo,
                          {"watch", "--interval", "1", "--serve", "--port", "0", "--bind", "127.0.0.1"});
  const int port = WaitForPort(cli);
  ASSERT_GT(port, 0) << cli.out() << cli.err();
  // The immediate run counts on from the counter that the generate of SetUp left.
  std::string counter;
  // Polls over HTTP, so the counter shown is the one the server delivers, for up to a hundred
  // tries.
  for (int i = 0; i < 100 && counter != "2"; ++i) {
    counter = test::HttpRequest(port, "GET", "/Refreshindex.txt").body;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(counter, "2");
  EXPECT_EQ(cli.Stop(), 0);
  const std::string err = cli.err();
  // Gen counts only the runs of this process, so it shows 1 even though the counter file shows 2.
  EXPECT_NE(err.find("Gen: 1\n"), std::string::npos) << err;
  // The web server is stopped before the timer ends.
  EXPECT_TRUE(err.ends_with("Webserver beendet\nTimer beendet\n")) << err;
}

TEST(serve, usage) {
  test::TempDir dir;
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"serve", "--help"}, 0}, {{"serve", "--port", "65536"}, 2}, {{"serve", "--port", "acht"}, 2},
      {{"serve", "--bind"}, 2}, {{"serve", "jetzt"}, 2},           {{"watch", "--port", "8080"}, 2},
  };
  for (const Case& c : cases) {
    const auto r = test::RunCli(dir.path(), c.args);
    // Every case has at least two arguments, so args[1] exists.
    EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1];
    EXPECT_FALSE((c.status == 0 ? r.out : r.err).empty());
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace wex
