// The small read-only web server that shows the output folder to the browser of a hall screen.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wex::platform {

// Where the server listens unless told otherwise: on all IPv4 addresses of this computer, so that the
// screens on the club's network reach it, at port 8080.
inline constexpr char kAllAddresses[] = "0.0.0.0";
inline constexpr int kDefaultPagePort = 8080;

struct PageServerSettings {
  std::string folder;     // the output folder (field text)
  std::string indexPage;  // the file "/" leads to (field text); empty: "/" is not found
  std::string bindAddress = kAllAddresses;
  int port = kDefaultPagePort;  // 0: a free port of the system's choosing
};

// Serves the files directly in one folder to GET and HEAD, nothing else: no folder listing, no sub-folders,
// no other methods. Requests are answered on threads of its own; the files are read afresh for every
// request, whole, so a page replaced by a generation run is never sent half.
class PageServer {
 public:
  virtual ~PageServer() = default;

  // Starts answering in the background (a running server is stopped first). False with a message for the
  // user (Windows-1252) when the folder is missing or the address cannot be bound (a port in use is named).
  virtual bool Start(const PageServerSettings& settings, std::string& error) = 0;

  // Serves another folder from the next request on (the settings changed while it runs).
  virtual void ChangeFolder(const std::string& folder, const std::string& indexPage) = 0;

  // Stops answering; returns when the last request is done. Nothing when it does not run.
  virtual void Stop() = 0;

  virtual bool Running() const = 0;

  // The port it listens on (the system's choice after port 0); 0 when it does not run.
  virtual int Port() const = 0;

  // The refused requests since the last call, one line each (ASCII), oldest first. Missing files are not
  // refusals and are not listed.
  virtual std::vector<std::string> TakeLog() = 0;
};

// The server of this platform.
std::unique_ptr<PageServer> MakePageServer();

// What a request gets, decided from its method and request target alone.
enum class RequestVerdict {
  Serve,             // the file named by fileName, if it exists
  ToIndex,           // "/": redirected to the index page
  BadRequest,        // 400: not a path ("*", "http://...") or a broken %-escape
  Forbidden,         // 403: a name outside the folder or not a plain file name
  MethodNotAllowed,  // 405: anything but GET and HEAD
};

struct PageRequest {
  RequestVerdict verdict = RequestVerdict::BadRequest;
  std::string fileName;  // for Serve: the file name in the folder (field text)
};

// The rules of the server: only names of files directly in the folder, given as one path segment in UTF-8
// (%-escapes decoded once). Separators (also encoded), ".", "..", hidden names (the temporary files of a
// write start with "."), drive letters and streams (":"), control characters and the device names of
// Windows are refused.
PageRequest JudgeRequest(std::string_view method, std::string_view target);

// The Content-Type of a served file by its extension: HTML pages are UTF-8 (as they declare), the text
// lists, style sheet and script Windows-1252.
std::string ContentTypeFor(std::string_view fileName);

// "/fileName" with the name %-escaped as UTF-8.
std::string UrlPath(std::string_view fileName);

// "http://host:port/fileName" with the name %-escaped as UTF-8; an IPv6 host is put in brackets.
std::string PageUrl(const std::string& host, int port, std::string_view fileName);

// The hosts under which a browser reaches a server bound to bindAddress: for all addresses 127.0.0.1 and
// every IPv4 address of this computer's network interfaces, otherwise the bound address.
std::vector<std::string> ReachableHosts(const std::string& bindAddress);

}  // namespace wex::platform
