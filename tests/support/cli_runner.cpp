// Runs the built wexplakard-cli.
#include "support/cli_runner.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "support/fakes.hpp"

namespace wex::test {
namespace {

// Wraps a string in single quotes for the shell; an embedded quote closes the quoting, is escaped,
// and opens it again. Example: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

}  // namespace

std::filesystem::path CliPath() {
  const char* bin = std::getenv("WEX_BINARY_DIR");
  // Falls back to the current directory when WEX_BINARY_DIR is not set.
  return std::filesystem::path(bin ? bin : ".") / "src" / "cli" / "wexplakard-cli";
}

CliResult RunCli(const std::filesystem::path& dir, const std::vector<std::string>& args,
                 const std::string& epoch) {
  TempDir capture;
  std::string command = "cd " + Quote(dir.string()) + " && ";
  // An empty epoch removes SOURCE_DATE_EPOCH from the child's environment; otherwise the given
  // value is set.
  command += epoch.empty() ? "env -u SOURCE_DATE_EPOCH " : "SOURCE_DATE_EPOCH=" + epoch + " ";
  command += Quote(CliPath().string());
  for (const auto& a : args) command += " " + Quote(a);
  command +=
      " >" + Quote((capture / "out").string()) + " 2>" + Quote((capture / "err").string()) + " </dev/null";
  const int raw = std::system(command.c_str());
  CliResult result;
  // A run that did not end normally, such as one killed by a signal, reports status -1.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = ReadAll(capture / "out");
  result.err = ReadAll(capture / "err");
  return result;
}

BackgroundCli::BackgroundCli(const std::filesystem::path& dir, const std::vector<std::string>& args) {
  const std::string out = (capture_ / "out").string();
  const std::string err = (capture_ / "err").string();
  const std::string program = CliPath().string();
  std::vector<char*> argv = {const_cast<char*>("wexplakard-cli")};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The parent returns with the child's pid. The child switches directory, redirects its output
  // into the capture files and execs the program. Exit codes 100 and 101 tell a failed setup from
  // a failed exec.
  pid_ = fork();
  if (pid_ != 0) return;
  if (chdir(dir.c_str()) != 0 || std::freopen(out.c_str(), "w", stdout) == nullptr ||
      std::freopen(err.c_str(), "w", stderr) == nullptr)
    _exit(100);
  setenv("SOURCE_DATE_EPOCH", "1796799909", 1);
  execv(program.c_str(), argv.data());
  _exit(101);
}

BackgroundCli::~BackgroundCli() {
  if (pid_ > 0) Stop();
}

int BackgroundCli::Stop() {
  if (pid_ <= 0) return -1;
  // Sends SIGTERM, waits for the child, and reports its exit code only for a normal exit.
  // Resetting pid_ turns a second Stop and the destructor into no-ops.
  kill(pid_, SIGTERM);
  int status = 0;
  const pid_t ended = waitpid(pid_, &status, 0);
  pid_ = -1;
  return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads whatever the process has written to its capture file so far.
std::string BackgroundCli::out() const { return ReadAll(capture_ / "out"); }
std::string BackgroundCli::err() const { return ReadAll(capture_ / "err"); }

}  // namespace wex::test
