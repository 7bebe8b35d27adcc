// FTP client on libcurl's multi interface, so that Abort can wake a request that waits on the network.
#include "core/platform/curl_ftp_client.hpp"

#include <curl/curl.h>

#ifndef _WIN32
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/platform/curl_library.hpp"
#include "core/platform/files.hpp"
#include "core/platform/paths.hpp"

namespace wex::platform {
namespace {

// Control characters would end an FTP command early and smuggle in another one.
bool HasControlCharacter(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

// The host as it stands in a URL (IPv6 addresses in brackets); empty when it cannot stand there.
std::string UrlHost(const std::string& host) {
  if (host.empty() || HasControlCharacter(host) || host.find_first_of("/\\@?#% []") != std::string::npos)
    return {};
  if (host.find(':') != std::string::npos) return "[" + host + "]";
  return host;
}

std::string Escape(const CurlFunctions& curl, CURL* easy, const std::string& text) {
  char* escaped = curl.curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
  std::string out = escaped ? escaped : "";
  curl.curl_free(escaped);
  return out;
}

// The local file named by field text, opened for binary reading; nothing when it cannot be.
std::FILE* OpenForReading(const std::string& file) {
  const std::filesystem::path path = PathFromField(file);
#ifdef _WIN32
  return _wfopen(path.c_str(), L"rb");
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

std::string JoinFtpPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

// Every socket libcurl opens for this client passes through here, so that Abort can shut them down
// from another thread: whatever libcurl waits for then (a reply, a transfer, the answer to QUIT while
// it ends a session) fails at once. The lock keeps a socket from being closed, and its number reused,
// while Abort shuts it down.
struct CurlFtpClient::OpenSockets {
  std::mutex mutex;
  std::vector<curl_socket_t> open;
  bool aborted = false;

  static void ShutDown(curl_socket_t socket) {
#ifdef _WIN32
    ::shutdown(socket, SD_BOTH);
#else
    ::shutdown(socket, SHUT_RDWR);
#endif
  }

  void Add(curl_socket_t socket) {
    std::lock_guard lock(mutex);
    open.push_back(socket);
    if (aborted) ShutDown(socket);
  }

  int Close(curl_socket_t socket) {
    std::lock_guard lock(mutex);
    open.erase(std::remove(open.begin(), open.end(), socket), open.end());
#ifdef _WIN32
    return ::closesocket(socket);
#else
    return ::close(socket);
#endif
  }

  void Abort() {
    std::lock_guard lock(mutex);
    aborted = true;
    for (const curl_socket_t socket : open) ShutDown(socket);
  }

  void Reset() {
    std::lock_guard lock(mutex);
    aborted = false;
  }
};

struct CurlFtpClient::Request {
  std::string url;
  std::vector<std::string> quote;  // commands sent before the request itself
  std::FILE* upload = nullptr;     // the file to store; none for a request without transfer
  curl_off_t uploadSize = 0;
  const TransferProgress* progress = nullptr;
  const std::atomic<bool>* aborted = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

size_t ReadUpload(char* buffer, size_t size, size_t count, void* file) {
  return std::fread(buffer, size, count, static_cast<std::FILE*>(file));
}

int OnProgress(void* data, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow) {
  auto* request = static_cast<const CurlFtpClient::Request*>(data);
  if (request->aborted->load()) return 1;
  if (request->progress && *request->progress &&
      !(*request->progress)(static_cast<std::uint64_t>(ulnow), static_cast<std::uint64_t>(ultotal)))
    return 1;
  return 0;
}

curl_socket_t OpenSocket(void* sockets, curlsocktype, curl_sockaddr* address) {
  const curl_socket_t opened = ::socket(address->family, address->socktype, address->protocol);
  if (opened != CURL_SOCKET_BAD) static_cast<CurlFtpClient::OpenSockets*>(sockets)->Add(opened);
  return opened;
}

int CloseSocket(void* sockets, curl_socket_t socket) {
  return static_cast<CurlFtpClient::OpenSockets*>(sockets)->Close(socket);
}

}  // namespace

CurlFtpClient::CurlFtpClient() : curl_(LoadCurl()), sockets_(std::make_unique<OpenSockets>()) {}

CurlFtpClient::~CurlFtpClient() { ReleaseHandles(); }

bool CurlFtpClient::Connect(const std::string& host, int port, const std::string& user,
                            const std::string& password) {
  ReleaseHandles();
  if (!curl_) {
    lastError_ = "libcurl could not be loaded";
    return false;
  }
  const std::string urlHost = UrlHost(host);
  if (urlHost.empty() || port < 1 || port > 65535) {
    lastError_ = "invalid server address";
    return false;
  }
  if (HasControlCharacter(user) || HasControlCharacter(password)) {
    lastError_ = "user name or password holds control characters";
    return false;
  }
  {
    std::lock_guard lock(handleMutex_);
    multi_ = curl_->curl_multi_init();
  }
  easy_ = curl_->curl_easy_init();
  if (!multi_ || !easy_) {
    lastError_ = "libcurl could not be initialised";
    ReleaseHandles();
    return false;
  }
  baseUrl_ = "ftp://" + urlHost + ":" + std::to_string(port) + "/";
  user_ = user;
  password_ = password;

  // A request without transfer on the login directory: connects and logs in, nothing else.
  Request request;
  request.url = baseUrl_;
  if (!Perform(request)) {
    ReleaseHandles();
    return false;
  }
  char* entry = nullptr;
  if (curl_->curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK &&
      entry)
    entryPath_ = entry;
  directory_ = entryPath_;
  return true;
}

bool CurlFtpClient::ChangeDirectory(const std::string& directory) {
  if (!easy_) {
    lastError_ = "not connected";
    return false;
  }
  if (directory.empty() || HasControlCharacter(directory)) {
    lastError_ = "invalid directory";
    return false;
  }
  // Our own CWD, sent every time: libcurl would skip a change to the directory it believes it is in,
  // and only the server's reply tells whether the directory (still) exists.
  const std::string target = directory.front() == '/' ? directory : JoinFtpPath(entryPath_, directory);
  Request request;
  request.url = baseUrl_;
  request.quote.push_back("CWD " + target);
  if (!Perform(request)) return false;
  directory_ = target;
  return true;
}

bool CurlFtpClient::Store(const std::string& localFile, const std::string& hostFileName,
                          const TransferProgress& progress) {
  if (!easy_) {
    lastError_ = "not connected";
    return false;
  }
  if (hostFileName.empty() || HasControlCharacter(hostFileName) ||
      hostFileName.find_first_of("/\\") != std::string::npos) {
    lastError_ = "invalid host file name";
    return false;
  }
  const auto size = FileSize(localFile);
  std::FILE* file = size ? OpenForReading(localFile) : nullptr;
  if (!file) {
    lastError_ = "cannot read " + localFile;
    return false;
  }
  Request request;
  request.url = baseUrl_ + Escape(*curl_, static_cast<CURL*>(easy_), hostFileName);
  // Back to the directory first: should libcurl have had to connect anew, the file still lands there.
  if (!directory_.empty()) request.quote.push_back("CWD " + directory_);
  request.upload = file;
  request.uploadSize = static_cast<curl_off_t>(*size);
  request.progress = &progress;
  const bool ok = Perform(request);
  std::fclose(file);
  return ok;
}

void CurlFtpClient::Abort() {
  aborted_ = true;
  sockets_->Abort();
  std::lock_guard lock(handleMutex_);
  if (multi_) curl_->curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlFtpClient::Close() {
  ReleaseHandles();
  aborted_ = false;
  sockets_->Reset();
}

void CurlFtpClient::ReleaseHandles() {
  CURLM* multi = nullptr;
  {
    std::lock_guard lock(handleMutex_);
    multi = static_cast<CURLM*>(multi_);
    multi_ = nullptr;
  }
  if (easy_) curl_->curl_easy_cleanup(static_cast<CURL*>(easy_));
  easy_ = nullptr;
  if (multi) curl_->curl_multi_cleanup(multi);  // ends the session on a connection still open
  baseUrl_.clear();
  user_.clear();
  password_.assign(password_.size(), '\0');
  password_.clear();
  entryPath_.clear();
  directory_.clear();
}

bool CurlFtpClient::Perform(Request& request) {
  if (aborted_) {
    lastError_ = "aborted";
    return false;
  }
  CURL* easy = static_cast<CURL*>(easy_);
  CURLM* multi = static_cast<CURLM*>(multi_);
  curl_->curl_easy_reset(easy);  // options only: the connection stays in the multi handle's cache

  curl_slist* quote = nullptr;
  for (const auto& command : request.quote) quote = curl_->curl_slist_append(quote, command.c_str());
  request.aborted = &aborted_;

  curl_->curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_->curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
  // Credentials go separately, never inside a URL that an error text might echo.
  curl_->curl_easy_setopt(easy, CURLOPT_USERNAME, user_.c_str());
  curl_->curl_easy_setopt(easy, CURLOPT_PASSWORD, password_.c_str());
  curl_->curl_easy_setopt(easy, CURLOPT_PROXY, "");  // a direct connection, whatever the environment says
  curl_->curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_->curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, OpenSocket);
  curl_->curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, sockets_.get());
  curl_->curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
  curl_->curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, sockets_.get());
  curl_->curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorText);
  curl_->curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(kTimeoutSeconds));
  curl_->curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(kTimeoutSeconds));
  // We change directories ourselves; libcurl neither changes nor creates any.
  curl_->curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
  curl_->curl_easy_setopt(easy, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_NONE));
  curl_->curl_easy_setopt(easy, CURLOPT_TRANSFERTEXT, 0L);
  curl_->curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_->curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_->curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &request);
  if (quote) curl_->curl_easy_setopt(easy, CURLOPT_QUOTE, quote);
  if (request.upload) {
    curl_->curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_->curl_easy_setopt(easy, CURLOPT_READFUNCTION, ReadUpload);
    curl_->curl_easy_setopt(easy, CURLOPT_READDATA, request.upload);
    curl_->curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, request.uploadSize);
    // A transfer may take long; it fails when nothing moves for the time-out.
    curl_->curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_->curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(kTimeoutSeconds));
  } else {
    curl_->curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    curl_->curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(kTimeoutSeconds));
  }

  CURLcode result = CURLE_OK;
  if (curl_->curl_multi_add_handle(multi, easy) != CURLM_OK) {
    result = CURLE_FAILED_INIT;
  } else {
    for (bool finished = false; !finished;) {
      int running = 0;
      if (curl_->curl_multi_perform(multi, &running) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
        break;
      }
      int left = 0;
      while (CURLMsg* message = curl_->curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
          result = message->data.result;
          finished = true;
        }
      }
      if (finished) break;
      if (aborted_) {
        // Taking the handle out mid-request closes its connection at once, without QUIT.
        result = CURLE_ABORTED_BY_CALLBACK;
        break;
      }
      curl_->curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    curl_->curl_multi_remove_handle(multi, easy);
  }
  curl_->curl_easy_setopt(easy, CURLOPT_QUOTE, nullptr);
  curl_->curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
  curl_->curl_slist_free_all(quote);

  if (result == CURLE_OK) return true;
  long reply = 0;
  curl_->curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply);
  lastError_ = curl_->curl_easy_strerror(result);
  if (request.errorText[0]) lastError_ += std::string(": ") + request.errorText;
  if (reply) lastError_ += " (reply " + std::to_string(reply) + ")";
  return false;
}

}  // namespace wex::platform
