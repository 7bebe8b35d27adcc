// The page server: its request rules, and the real server on loopback answering raw HTTP requests.
#include "core/platform/page_server.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/platform/cp1252.hpp"
#include "support/fakes.hpp"
#include "support/http_client.hpp"

namespace wex {
namespace {

namespace fs = std::filesystem;
using platform::RequestVerdict;

// Only a single plain name directly inside the served folder gets Serve, and fileName stays empty
// for every other verdict. Query and fragment are cut off before the name is checked, "+" stays a
// literal plus, and percent escapes are read as UTF-8 and turned into Windows-1252 field text, so
// "%C3%BC" becomes the one byte of "ü"_w.
TEST(page_server, serves_only_plain_names_of_files_in_the_folder) {
  struct Case {
    const char* method;
    const char* target;
    RequestVerdict verdict;
    std::string fileName;
  };
  // A target that decodes to valid UTF-8 but has no Windows-1252 character is Forbidden, while a
  // broken escape such as "%zz" or a cut-off "%4" is BadRequest. Device names are refused in any
  // letter case and with an extension, but "Com10" is no device name. "OPTIONS *" gets
  // MethodNotAllowed although "GET *" is BadRequest, so the method is judged before the target.
  // Method names are case-sensitive, so "get" is refused.
  const Case cases[] = {
      {"GET", "/WexIndex.html", RequestVerdict::Serve, "WexIndex.html"},
      {"HEAD", "/Refreshindex.txt?t=17#oben", RequestVerdict::Serve, "Refreshindex.txt"},
      {"GET", "/Sch%C3%BCtzen%20Liste+1.html", RequestVerdict::Serve, "Schützen Liste+1.html"_w},
      {"GET", "/%E2%82%AC.txt", RequestVerdict::Serve, "€.txt"_w},
      {"GET", "/", RequestVerdict::ToIndex, ""},
      {"GET", "/?t=1", RequestVerdict::ToIndex, ""},
      {"GET", "/../etc/passwd", RequestVerdict::Forbidden, ""},
      {"GET", "/..", RequestVerdict::Forbidden, ""},
      {"GET", "/%2e%2e", RequestVerdict::Forbidden, ""},
      {"GET", "/..%2Fetc%2Fpasswd", RequestVerdict::Forbidden, ""},
      {"GET", "/..%5Cwin.ini", RequestVerdict::Forbidden, ""},
      {"GET", "/unter/Liste.html", RequestVerdict::Forbidden, ""},
      {"GET", "//etc/passwd", RequestVerdict::Forbidden, ""},
      {"GET", "/C:%5CWindows%5Cwin.ini", RequestVerdict::Forbidden, ""},
      {"GET", "/Liste.html:stream", RequestVerdict::Forbidden, ""},
      {"GET", "/.~WexIndex.html.4711.tmp", RequestVerdict::Forbidden, ""},
      {"GET", "/.", RequestVerdict::Forbidden, ""},
      {"GET", "/a%00.html", RequestVerdict::Forbidden, ""},
      {"GET", "/a%0D%0AX:%20y", RequestVerdict::Forbidden, ""},
      {"GET", "/CON", RequestVerdict::Forbidden, ""},
      {"GET", "/nul.txt", RequestVerdict::Forbidden, ""},
      {"GET", "/Com1.html", RequestVerdict::Forbidden, ""},
      {"GET", "/%FF.html", RequestVerdict::Forbidden, ""},          // no UTF-8
      {"GET", "/%E4%B8%AD.html", RequestVerdict::Forbidden, ""},    // no Windows-1252 character
      {"GET", "/Com10.html", RequestVerdict::Serve, "Com10.html"},  // no device
      {"GET", "/a%zz.html", RequestVerdict::BadRequest, ""},
      {"GET", "/a%4", RequestVerdict::BadRequest, ""},
      {"GET", "*", RequestVerdict::BadRequest, ""},
      {"GET", "http://example.org/WexIndex.html", RequestVerdict::BadRequest, ""},
      {"GET", "", RequestVerdict::BadRequest, ""},
      {"POST", "/WexIndex.html", RequestVerdict::MethodNotAllowed, ""},
      {"PUT", "/WexIndex.html", RequestVerdict::MethodNotAllowed, ""},
      {"DELETE", "/WexIndex.html", RequestVerdict::MethodNotAllowed, ""},
      {"OPTIONS", "*", RequestVerdict::MethodNotAllowed, ""},
      {"get", "/WexIndex.html", RequestVerdict::MethodNotAllowed, ""},
  };
  // Each case checks both the verdict and the name, and streams method and target into the failure
  // message so a failing case can be found in the loop.
  for (const Case& c : cases) {
    const platform::PageRequest r = platform::JudgeRequest(c.method, c.target);
    EXPECT_EQ(r.verdict, c.verdict) << c.method << " " << c.target;
    EXPECT_EQ(r.fileName, c.fileName) << c.method << " " << c.target;
  }
}

// ContentTypeFor goes by the last extension in any letter case. HTML is labelled UTF-8, while
// text, CSS and JavaScript carry windows-1252. A name without an extension, or with an unknown
// last extension such as ".gz", gets octet-stream.
TEST(page_server, content_types_and_addresses) {
  struct Case {
    const char* name;
    const char* type;
  };
  const Case cases[] = {
      {"WexIndex.html", "text/html; charset=utf-8"},
      {"ALT.HTM", "text/html; charset=utf-8"},
      {"WexErg9.txt", "text/plain; charset=windows-1252"},
      {"WexHalle.css", "text/css; charset=windows-1252"},
      {"Plakard.js", "text/javascript; charset=windows-1252"},
      {"Logo.png", "image/png"},
      {"README", "application/octet-stream"},
      {"archiv.tar.gz", "application/octet-stream"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ContentTypeFor(c.name), c.type) << c.name;

  // UrlPath works the other way round from the request decoding: Windows-1252 field text is
  // percent-encoded as UTF-8, with a blank as %20.
  EXPECT_EQ(platform::UrlPath("Schützen Liste.html"_w), "/Sch%C3%BCtzen%20Liste.html");
  EXPECT_EQ(platform::PageUrl("192.168.1.20", 8080, "WexIndex.html"),
            "http://192.168.1.20:8080/WexIndex.html");
  // An IPv6 address is put in brackets so its colons are not read as the port separator.
  EXPECT_EQ(platform::PageUrl("::1", 80, "a.html"), "http://[::1]:80/a.html");
  // For one specific address, ReachableHosts lists just that address. For the any-address the list
  // is not empty and loopback comes first.
  EXPECT_EQ(platform::ReachableHosts("127.0.0.1"), std::vector<std::string>{"127.0.0.1"});
  const auto all = platform::ReachableHosts("0.0.0.0");
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(), "127.0.0.1");
}

// The fixture builds the served folder "ausgabe" inside a temporary directory. It adds a
// subfolder, a file beside the folder and a symbolic link inside it that points out to that file,
// then starts a real server on loopback with port 0. The system picks the port, which is read back
// through Port().
struct PageServerTest : ::testing::Test {
  test::TempDir dir;
  fs::path out = dir / "ausgabe";
  std::unique_ptr<platform::PageServer> server = platform::MakePageServer();
  int port = 0;

  void SetUp() override {
    fs::create_directories(out / "unter");
    test::WriteAll(out / "WexIndex.html", "<html>Sch&uuml;tzen</html>\r\n");
    test::WriteAll(out / "WexErg9.txt", "Sch\xFCtzenklasse\r\n");
    test::WriteAll(out / "Refreshindex.txt", "7");
    test::WriteAll(out / "WexStandard.css", "body { }\r\n");
    test::WriteAll(out / "Plakard.js", "function onLoad() {}\r\n");
    // The length 16 is passed because the bytes contain NULs, which would end a plain char-pointer
    // string early.
    test::WriteAll(out / "Logo.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    test::WriteAll(out / "unter" / "Liste.html", "tiefer");
    test::WriteAll(dir / "geheim.txt", "geheim");
    // The u8 path stores the name in UTF-8 on disk, which is what the request "%C3%BC" must reach.
    test::WriteAll(out / fs::path(u8"Schützen.html"), "umlaut");
    fs::create_symlink(dir / "geheim.txt", out / "Verweis.txt");

    std::string error;
    // If Start fails, the ASSERT stops the test and prints the server's own error text.
    ASSERT_TRUE(server->Start({out.string(), "WexIndex.html", "127.0.0.1", 0}, error)) << error;
    port = server->Port();
    ASSERT_GT(port, 0);
  }
};

TEST_F(PageServerTest, serves_every_kind_of_file_whole_with_its_charset_and_no_caching) {
  struct Case {
    const char* target;
    fs::path file;
    const char* type;
  };
  const Case cases[] = {
      {"/WexIndex.html", "WexIndex.html", "text/html; charset=utf-8"},
      {"/WexErg9.txt", "WexErg9.txt", "text/plain; charset=windows-1252"},
      {"/Refreshindex.txt", "Refreshindex.txt", "text/plain; charset=windows-1252"},
      {"/WexStandard.css", "WexStandard.css", "text/css; charset=windows-1252"},
      {"/Plakard.js", "Plakard.js", "text/javascript; charset=windows-1252"},
      {"/Logo.png", "Logo.png", "image/png"},
      {"/Sch%C3%BCtzen.html", fs::path(u8"Schützen.html"), "text/html; charset=utf-8"},
  };
  // GET must return each file's bytes exactly as stored. HEAD must give the same status with an
  // empty body and a content-length equal to the GET body size.
  for (const Case& c : cases) {
    const auto r = test::HttpRequest(port, "GET", c.target);
    EXPECT_EQ(r.status, 200) << c.target;
    EXPECT_EQ(r.body, test::ReadAll(out / c.file)) << c.target;
    EXPECT_EQ(r.header("content-type"), c.type) << c.target;
    EXPECT_EQ(r.header("cache-control"), "no-cache") << c.target;

    const auto head = test::HttpRequest(port, "HEAD", c.target);
    EXPECT_EQ(head.status, 200) << c.target;
    EXPECT_EQ(head.body, "") << c.target;
    EXPECT_EQ(head.header("content-length"), std::to_string(r.body.size())) << c.target;
  }
  // A page replaced by the next run is served anew.
  test::WriteAll(out / "Refreshindex.txt", "8");
  EXPECT_EQ(test::HttpRequest(port, "GET", "/Refreshindex.txt").body, "8");

  // The bare root answers with a redirect to the index name that was passed to Start.
  const auto root = test::HttpRequest(port, "GET", "/");
  EXPECT_EQ(root.status, 302);
  EXPECT_EQ(root.header("location"), "/WexIndex.html");
  // Served files and the redirect leave nothing in the log.
  EXPECT_TRUE(server->TakeLog().empty());
}

// Requests go out as raw text, so targets that a client would normalize reach the server
// unchanged.
TEST_F(PageServerTest, refuses_everything_else_and_logs_the_refusals) {
  struct Case {
    const char* request;
    int status;
  };
  const Case cases[] = {
      {"GET /../geheim.txt HTTP/1.1", 403},
      {"GET /..%2Fgeheim.txt HTTP/1.1", 403},
      {"GET /unter/Liste.html HTTP/1.1", 403},
      {"GET /unter%2FListe.html HTTP/1.1", 403},
      {"GET http://127.0.0.1/WexIndex.html HTTP/1.1", 400},
      {"GET /a%zz HTTP/1.1", 400},
      {"POST /WexIndex.html HTTP/1.1", 405},
      {"PUT /WexIndex.html HTTP/1.1", 405},
      {"DELETE /WexIndex.html HTTP/1.1", 405},
      {"OPTIONS * HTTP/1.1", 405},
      {"TRACE / HTTP/1.1", 405},
      {"BREW /WexIndex.html HTTP/1.1", 400},
      {"GET /\x1B[2J\xFC.html HTTP/1.1", 403},  // reaches the log without its control and raw bytes
  };
  for (const Case& c : cases) {
    const auto r = test::SendHttp(port, std::string(c.request) + "\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(r.status, c.status) << c.request;
    // No refused response may contain the content of the file that lies outside the served folder.
    EXPECT_EQ(r.body.find("geheim"), std::string::npos) << c.request;
    // Every 405 names the allowed methods. TRACE is refused with 405, while the unknown method
    // BREW gets 400.
    if (c.status == 405) {
      EXPECT_EQ(r.header("allow"), "GET, HEAD") << c.request;
    }
  }
  const std::vector<std::string> log = server->TakeLog();
  // The log has one line per refusal, in the order sent, with the status, request line and peer
  // address.
  ASSERT_EQ(log.size(), std::size(cases));
  EXPECT_EQ(log[0], "Abgelehnt (403): GET /../geheim.txt von 127.0.0.1");
  EXPECT_EQ(log[1], "Abgelehnt (403): GET /..%2Fgeheim.txt von 127.0.0.1");
  EXPECT_EQ(log[6], "Abgelehnt (405): POST /WexIndex.html von 127.0.0.1");
  // Control and non-ASCII bytes of the target are percent-encoded in the log line, so ESC shows as
  // %1B and the raw 0xFC byte as %FC.
  EXPECT_EQ(log.back(), "Abgelehnt (403): GET /%1B[2J%FC.html von 127.0.0.1");
  // TakeLog empties the log, so a second call right after returns nothing.
  EXPECT_TRUE(server->TakeLog().empty());

  // Not found is no refusal: a folder, a link out of the folder, a missing file.
  for (const char* target : {"/unter", "/Verweis.txt", "/favicon.ico"})
    EXPECT_EQ(test::HttpRequest(port, "GET", target).status, 404) << target;
  // The 404 answers for a folder, a link leaving the folder and a missing file are not logged.
  EXPECT_TRUE(server->TakeLog().empty());
}

// A second server on the port the fixture holds fails with a message naming that port, and does
// not count as running afterwards.
TEST_F(PageServerTest, a_port_in_use_is_named_and_stop_frees_it) {
  auto second = platform::MakePageServer();
  std::string error;
  EXPECT_FALSE(second->Start({out.string(), "WexIndex.html", "127.0.0.1", port}, error));
  EXPECT_EQ(error, "Der Webserver kann nicht starten: Port " + std::to_string(port) +
                       " ist schon belegt (ein anderes Programm nimmt dort schon Anfragen an). Bitte einen "
                       "anderen Port wählen."_w);
  EXPECT_FALSE(second->Running());
  // An address that does not belong to this machine is refused by Start with its own message.
  EXPECT_FALSE(second->Start({out.string(), "", "192.0.2.1", 0}, error));
  EXPECT_EQ(error,
            "Der Webserver kann nicht starten: die Adresse 192.0.2.1 gehört nicht zu diesem Rechner."_w);
  // A served folder that does not exist is refused, and its path is given in the message.
  EXPECT_FALSE(second->Start({(dir / "fehlt").string(), "", "127.0.0.1", 0}, error));
  EXPECT_EQ(error, "Der Webserver kann nicht starten: den Ausgabeordner " + (dir / "fehlt").string() +
                       " gibt es nicht.");

  server->Stop();
  EXPECT_FALSE(server->Running());
  // After Stop the request gets no HTTP status (0), and the freed port can then be taken by the
  // second server.
  EXPECT_EQ(test::HttpRequest(port, "GET", "/WexIndex.html").status, 0);
  ASSERT_TRUE(second->Start({out.string(), "WexIndex.html", "127.0.0.1", port}, error)) << error;
  EXPECT_EQ(test::HttpRequest(port, "GET", "/WexIndex.html").status, 200);
}

// ChangeFolder switches folder and index on the running server without a restart. The root then
// redirects to the new index, and names from the old folder answer 404.
TEST_F(PageServerTest, another_folder_is_served_from_the_next_request_on) {
  test::TempDir other;
  test::WriteAll(other / "Start.html", "anders");
  server->ChangeFolder(other.str(), "Start.html");
  EXPECT_EQ(test::HttpRequest(port, "GET", "/").header("location"), "/Start.html");
  EXPECT_EQ(test::HttpRequest(port, "GET", "/Start.html").body, "anders");
  EXPECT_EQ(test::HttpRequest(port, "GET", "/WexIndex.html").status, 404);
}

}  // namespace
}  // namespace wex
