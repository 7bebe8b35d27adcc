// The page server on cpp-httplib: one request per connection, files read whole, refusals logged.
#include <httplib.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"
#include "core/platform/page_server.hpp"
#include "core/platform/paths.hpp"

namespace wex::platform {
namespace {

namespace fs = std::filesystem;

// Larger files are no pages; they are refused rather than held in memory.
constexpr std::size_t kLargestFile = 64u << 20;
// Refusals kept for TakeLog; older ones are dropped when nobody collects them.
constexpr std::size_t kLogLines = 500;

// The file's bytes when it is a plain file (not a folder, not a link out of the folder) of a page's size.
// Read as every reader of the program reads, shared, so that a run can replace the file meanwhile.
std::optional<std::string> ReadServedFile(const std::string& fieldPath) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(PathFromField(fieldPath), ec)) || ec) return std::nullopt;
  std::optional<std::string> bytes = ReadFileBytes(fieldPath, kLargestFile + 1);
  if (!bytes || bytes->size() > kLargestFile) return std::nullopt;
  return bytes;
}

// The request target for a log line: printable ASCII, everything else %-escaped.
std::string LoggedText(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, 300)) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7F) {
      out += c;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", u);
      out += escaped;
    }
  }
  return out;
}

void PlainStatus(httplib::Response& res, int status) {
  const char* reason = status == 400   ? "Bad Request"
                       : status == 403 ? "Forbidden"
                       : status == 404 ? "Not Found"
                                       : "Method Not Allowed";
  res.status = status;
  res.set_content(std::to_string(status) + " " + reason + "\n", "text/plain; charset=utf-8");
}

#if defined(_WIN32)
using ProbeSocket = SOCKET;
constexpr ProbeSocket kNoSocket = INVALID_SOCKET;
void CloseProbe(ProbeSocket s) { closesocket(s); }
int LastSocketError() { return WSAGetLastError(); }
constexpr int kInUse = WSAEADDRINUSE;
constexpr int kNotAvailable = WSAEADDRNOTAVAIL;
constexpr int kDenied = WSAEACCES;
#else
using ProbeSocket = int;
constexpr ProbeSocket kNoSocket = -1;
void CloseProbe(ProbeSocket s) { close(s); }
int LastSocketError() { return errno; }
constexpr int kInUse = EADDRINUSE;
constexpr int kNotAvailable = EADDRNOTAVAIL;
constexpr int kDenied = EACCES;
#endif

// The address options of the server's socket and of its probe. The library's default, SO_REUSEPORT, would
// let a second server share a port in use without a word.
void SetAddressOptions(ProbeSocket s) {
  int yes = 1;
#if defined(_WIN32)
  setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes), sizeof yes);
#else
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
#endif
}

// Binding the same address once more, with the same options, tells why the server's bind failed.
std::string BindFailureMessage(const std::string& host, int port) {
  const std::string prefix = "Der Webserver kann nicht starten: ";
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr)
    return prefix + "die Adresse " + host + " ist unbekannt.";
  int error = 0;
  const ProbeSocket probe = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
  if (probe != kNoSocket) {
    SetAddressOptions(probe);
    if (bind(probe, found->ai_addr, static_cast<socklen_t>(found->ai_addrlen)) != 0)
      error = LastSocketError();
    CloseProbe(probe);
  } else {
    error = LastSocketError();
  }
  freeaddrinfo(found);
  if (error == kInUse)
    return prefix + "Port " + service +
           " ist schon belegt (ein anderes Programm nimmt dort schon Anfragen an). Bitte einen anderen Port "
           "wählen."_w;
  if (error == kNotAvailable) return prefix + "die Adresse " + host + " gehört nicht zu diesem Rechner."_w;
  if (error == kDenied)
    return prefix + "Port " + service +
           " darf nur ein Administrator öffnen. Bitte einen Port ab 1024 wählen."_w;
  return prefix + "Port " + service + " an der Adresse " + host + " lässt sich nicht öffnen."_w;
}

class HttplibPageServer final : public PageServer {
 public:
  ~HttplibPageServer() override { Stop(); }

  bool Start(const PageServerSettings& settings, std::string& error) override {
    Stop();
    if (!FolderExists(settings.folder)) {
      error = "Der Webserver kann nicht starten: den Ausgabeordner " + settings.folder + " gibt es nicht.";
      return false;
    }
    ChangeFolder(settings.folder, settings.indexPage);
    auto server = std::make_unique<httplib::Server>();
    server->set_socket_options(SetAddressOptions);
    // One request per connection: a screen asks every few seconds, and nothing is left waiting at Stop.
    server->set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(2);
    server->set_read_timeout(5, 0);
    server->set_write_timeout(5, 0);
    server->set_payload_max_length(64 * 1024);
    server->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      Answer(req, res);
      return httplib::Server::HandlerResponse::Handled;
    });
    server->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
      if (res.status >= 400 && res.status != 404) LogRefusal(req, res.status);
    });
    const std::string host = settings.bindAddress.empty() ? kAllAddresses : settings.bindAddress;
    int port = settings.port;
    if (port == 0) {
      port = server->bind_to_any_port(host);
      if (port <= 0) {
        error = BindFailureMessage(host, 0);
        return false;
      }
    } else if (!server->bind_to_port(host, port)) {
      error = BindFailureMessage(host, port);
      return false;
    }
    port_ = port;
    server_ = std::move(server);
    listening_ = true;
    thread_ = std::thread([this, server = server_.get()] {
      server->listen_after_bind();
      listening_ = false;
    });
    return true;
  }

  void ChangeFolder(const std::string& folder, const std::string& indexPage) override {
    std::lock_guard lock(mutex_);
    folder_ = folder;
    indexPage_ = indexPage;
  }

  void Stop() override {
    if (!server_) return;
    // The library's stop does nothing before its loop runs; a Stop right after Start waits for the loop.
    while (listening_ && !server_->is_running()) std::this_thread::yield();
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    port_ = 0;
  }

  bool Running() const override { return server_ != nullptr; }
  int Port() const override { return port_; }

  std::vector<std::string> TakeLog() override {
    std::lock_guard lock(mutex_);
    return std::exchange(log_, {});
  }

 private:
  void Answer(const httplib::Request& req, httplib::Response& res) {
    std::string folder;
    std::string indexPage;
    {
      std::lock_guard lock(mutex_);
      folder = folder_;
      indexPage = indexPage_;
    }
    const PageRequest request = JudgeRequest(req.method, req.target);
    switch (request.verdict) {
      case RequestVerdict::MethodNotAllowed:
        PlainStatus(res, 405);
        res.set_header("Allow", "GET, HEAD");
        return;
      case RequestVerdict::BadRequest:
        PlainStatus(res, 400);
        return;
      case RequestVerdict::Forbidden:
        PlainStatus(res, 403);
        return;
      case RequestVerdict::ToIndex:
        if (indexPage.empty()) {
          PlainStatus(res, 404);
        } else {
          res.set_redirect(UrlPath(indexPage), 302);
        }
        return;
      case RequestVerdict::Serve:
        break;
    }
    std::optional<std::string> bytes = ReadServedFile(JoinPath(folder, request.fileName));
    if (!bytes) {
      PlainStatus(res, 404);
      return;
    }
    // Pages and the refresh counter change with every run: the browser asks again each time.
    res.set_header("Cache-Control", "no-cache");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.body = std::move(*bytes);
    res.set_header("Content-Type", ContentTypeFor(request.fileName));
    res.status = -1;  // the library answers 200, or 206 for a range
  }

  void LogRefusal(const httplib::Request& req, int status) {
    std::string line = "Abgelehnt (" + std::to_string(status) + "): " + LoggedText(req.method) + " " +
                       LoggedText(req.target);
    if (!req.remote_addr.empty()) line += " von " + LoggedText(req.remote_addr);
    std::lock_guard lock(mutex_);
    if (log_.size() >= kLogLines) log_.erase(log_.begin());
    log_.push_back(std::move(line));
  }

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> listening_{false};  // the thread has not left the library's loop yet
  int port_ = 0;

  std::mutex mutex_;  // guards what the request threads read and write below
  std::string folder_;
  std::string indexPage_;
  std::vector<std::string> log_;
};

}  // namespace

std::unique_ptr<PageServer> MakePageServer() { return std::make_unique<HttplibPageServer>(); }

}  // namespace wex::platform
