// Runs the built wexplakard-cli in a chosen start directory, as a user or a scheduled task would.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/fakes.hpp"

namespace wex::test {

struct CliResult {
  int status = -1;  // exit status
  std::string out;  // standard output
  std::string err;  // standard error
};

// The binary from the build tree (WEX_BINARY_DIR is set by the test registration).
std::filesystem::path CliPath();

// Runs the command line with the arguments in dir; SOURCE_DATE_EPOCH is set to the sample time
// (9 December 2026, 7:05:09 UTC) unless epoch is empty.
CliResult RunCli(const std::filesystem::path& dir, const std::vector<std::string>& args,
                 const std::string& epoch = "1796799909");

// wexplakard-cli running in the background in dir (SOURCE_DATE_EPOCH at the sample time), its output
// captured in files; ended by SIGTERM at the latest when the object goes.
class BackgroundCli {
 public:
  BackgroundCli(const std::filesystem::path& dir, const std::vector<std::string>& args);
  ~BackgroundCli();
  BackgroundCli(const BackgroundCli&) = delete;
  BackgroundCli& operator=(const BackgroundCli&) = delete;

  // SIGTERM, then the exit status (-1 when it did not end normally).
  int Stop();

  std::string out() const;
  std::string err() const;

 private:
  TempDir capture_;
  int pid_ = -1;
};

}  // namespace wex::test
