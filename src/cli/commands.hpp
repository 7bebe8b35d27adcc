// The commands of wexplakard-cli (generate, export, print, demo, watch, serve, settings) and how they answer
// --help and wrong usage.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace wex::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// True when "--help" or "-h" stands anywhere among a command's arguments: the command then shows its help.
bool WantsHelp(const std::vector<std::string>& args);

// True when the arguments are exactly one file name (not empty, not an option).
bool IsOneFileName(const std::vector<std::string>& args);

// Shows a command's help on err for wrong usage; kExitUsage.
int Usage(std::ostream& err, const char* help);

// Runs the command line (arguments without the program name) in the current directory, the program's
// start directory. Help goes to out, messages and progress to err.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace wex::cli
