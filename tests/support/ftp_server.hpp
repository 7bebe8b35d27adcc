// A real FTP server on loopback for the upload tests (pyftpdlib under Debian's python3), and a
// listener that accepts connections but never answers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wex::test {

// How the loopback server behaves beyond a plain FTP server.
struct FtpServerOptions {
  // Reports what happens, for WaitForEvent: "storing NAME" when a STOR arrives, "stored NAME" and
  // "incomplete NAME" when its transfer ends, "quit" when QUIT arrives, "disconnect" when a session ends.
  bool reportEvents = false;
  int receiveBytesPerSecond = 0;  // above 0: a slow line for uploads
  bool silentOnQuit = false;      // takes QUIT and never answers it: a server that hangs at the end
};

// Serves home for one user; started in the constructor, stopped in the destructor. Check ok().
class LoopbackFtpServer {
 public:
  LoopbackFtpServer(const std::string& user, const std::string& password, const std::filesystem::path& home,
                    const FtpServerOptions& options = {});
  ~LoopbackFtpServer();
  LoopbackFtpServer(const LoopbackFtpServer&) = delete;
  LoopbackFtpServer& operator=(const LoopbackFtpServer&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  const std::string& error() const { return error_; }

  // With reportEvents: waits up to a minute until the server has reported event, and returns every
  // event reported so far, in order (without event when it never came).
  std::vector<std::string> WaitForEvent(const std::string& event);

 private:
  bool ReadLine(std::string& line, int timeoutMilliseconds);

  int pid_ = -1;
  int stdinFd_ = -1;   // the server ends itself when this pipe closes, even if the test dies
  int stdoutFd_ = -1;  // the port, then the events
  std::string pending_;
  std::vector<std::string> events_;
  int port_ = 0;
  std::string error_;
};

// A TCP port on loopback that takes connections and then stays silent: a server that hangs.
class SilentListener {
 public:
  SilentListener();
  ~SilentListener();
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;

  int port() const { return port_; }

  // Waits up to a minute for a client to connect; true when one did. The connection stays silent.
  bool WaitForConnection();

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> accepted_;
};

}  // namespace wex::test
