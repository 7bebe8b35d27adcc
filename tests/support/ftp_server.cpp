// Starts and stops the loopback FTP server of the upload tests.
#include "support/ftp_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

// Passed to posix_spawn, so the server gets the test's environment.
extern char** environ;

namespace wex::test {
namespace {

// Binds port 0 so that the system picks a free port, prints it once listening, and ends when its
// standard input closes. No delay after a failed login: the tests try wrong passwords. Events, when
// asked for, follow the port on standard output, one a line.
constexpr const char* kServerScript = R"(
import logging, os, sys, threading
sys.modules["OpenSSL"] = None  # no TLS needed; saves a slow import
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
logging.disable(logging.CRITICAL)
user, password, home, report, rate, silent_quit = sys.argv[1:7]
def event(text):
    if report == "1":
        print(text, flush=True)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, home, perm="elradfmwMT")
class Handler(FTPHandler):
    def ftp_STOR(self, file, mode="w"):
        event("storing " + os.path.basename(file))
        return super().ftp_STOR(file, mode)
    def on_file_received(self, file):
        event("stored " + os.path.basename(file))
    def on_incomplete_file_received(self, file):
        event("incomplete " + os.path.basename(file))
    def ftp_QUIT(self, line):
        event("quit")
        if silent_quit != "1":
            super().ftp_QUIT(line)
    def on_disconnect(self):
        event("disconnect")
if int(rate) > 0:
    class SlowLine(ThrottledDTPHandler):
        read_limit = int(rate)
    Handler.dtp_handler = SlowLine
Handler.authorizer = authorizer
Handler.auth_failed_timeout = 0
server = FTPServer(("127.0.0.1", 0), Handler)
def watch_parent():
    sys.stdin.read()
    os._exit(0)
threading.Thread(target=watch_parent, daemon=True).start()
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)";

}  // namespace

LoopbackFtpServer::LoopbackFtpServer(const std::string& user, const std::string& password,
                                     const std::filesystem::path& home, const FtpServerOptions& options) {
  // toServer's read end becomes the server's stdin and fromServer's write end its stdout. If a
  // pipe cannot be made, port_ stays 0 and ok() is false.
  int toServer[2];
  int fromServer[2];
  if (pipe(toServer) != 0 || pipe(fromServer) != 0) {
    error_ = "pipe failed";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toServer[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromServer[1], 1);
  // The child must not keep a copy of its own stdin's write end; otherwise closing stdinFd_ would
  // never give the script end of file, and its watcher thread would not end it.
  posix_spawn_file_actions_addclose(&actions, toServer[1]);
  posix_spawn_file_actions_addclose(&actions, fromServer[0]);
  const std::string homeText = home.string();
  const std::string report = options.reportEvents ? "1" : "0";
  const std::string rate = std::to_string(options.receiveBytesPerSecond);
  const std::string silentQuit = options.silentOnQuit ? "1" : "0";
  // Debian's own interpreter: the one that has python3-pyftpdlib, whatever comes first on PATH.
  std::vector<char*> argv{const_cast<char*>("/usr/bin/python3"), const_cast<char*>("-c"),
                          const_cast<char*>(kServerScript),      const_cast<char*>(user.c_str()),
                          const_cast<char*>(password.c_str()),   const_cast<char*>(homeText.c_str()),
                          const_cast<char*>(report.c_str()),     const_cast<char*>(rate.c_str()),
                          const_cast<char*>(silentQuit.c_str()), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Once the parent drops the child's pipe ends, a read on stdoutFd_ sees end of file as soon as
  // the server exits.
  close(toServer[0]);
  close(fromServer[1]);
  // stdinFd_ is kept even when the spawn failed, so the destructor closes it.
  stdinFd_ = toServer[1];
  if (spawned != 0) {
    close(fromServer[0]);
    error_ = "cannot start /usr/bin/python3";
    return;
  }
  pid_ = pid;

  stdoutFd_ = fromServer[0];
  std::string line;
  // The first line is the port. If nothing comes within 10 s, line stays empty, atoi gives 0, and
  // the error below is set.
  ReadLine(line, 10000);
  // Without reportEvents the script prints only the port. Closing stdoutFd_ makes a later ReadLine
  // return false at once.
  if (!options.reportEvents) {
    close(stdoutFd_);
    stdoutFd_ = -1;
  }
  port_ = std::atoi(line.c_str());
  if (port_ <= 0) error_ = "the FTP server did not start (is python3-pyftpdlib installed?)";
}

LoopbackFtpServer::~LoopbackFtpServer() {
  // Closing stdin first lets the script leave by itself; SIGTERM covers a server that has not, and
  // waitpid reaps the child.
  if (stdinFd_ >= 0) close(stdinFd_);
  if (stdoutFd_ >= 0) close(stdoutFd_);
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

// pending_ keeps the bytes after a newline, so a read that brings several lines loses none. Only
// whole lines are returned. The function returns false on a timeout, end of file or a closed fd,
// and the timeout applies to each poll, not to the whole call.
bool LoopbackFtpServer::ReadLine(std::string& line, int timeoutMilliseconds) {
  pollfd waitFor{stdoutFd_, POLLIN, 0};
  for (;;) {
    if (const auto end = pending_.find('\n'); end != std::string::npos) {
      line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return true;
    }
    if (stdoutFd_ < 0 || poll(&waitFor, 1, timeoutMilliseconds) <= 0) return false;
    char buffer[256];
    const ssize_t n = read(stdoutFd_, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

std::vector<std::string> LoopbackFtpServer::WaitForEvent(const std::string& event) {
  const auto seen = [&] { return std::find(events_.begin(), events_.end(), event) != events_.end(); };
  // events_ grows across calls, and seen() is checked before any read, so an event already
  // collected returns at once. Each read waits up to 60 s.
  for (std::string line; !seen() && ReadLine(line, 60000);) events_.push_back(line);
  return events_;
}

SilentListener::SilentListener() {
  // Port 0 lets the system choose a free port, and getsockname reads it back; any failure leaves
  // port_ at 0.
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(fd_, 4) != 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return;
  port_ = ntohs(address.sin_port);
}

SilentListener::~SilentListener() {
  // Accepted sockets stay open until here, so a client sees a connection that never answers rather
  // than one that closes.
  for (const int fd : accepted_) close(fd);
  if (fd_ >= 0) close(fd_);
}

bool SilentListener::WaitForConnection() {
  pollfd waitFor{fd_, POLLIN, 0};
  if (fd_ < 0 || poll(&waitFor, 1, 60000) <= 0) return false;
  // Each call accepts at most one connection.
  const int fd = accept(fd_, nullptr, nullptr);
  if (fd < 0) return false;
  accepted_.push_back(fd);
  return true;
}

}  // namespace wex::test
