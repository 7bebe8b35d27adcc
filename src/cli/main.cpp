// wexplakard-cli: the headless front end for servers, scheduled tasks and scripts.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.hpp"
#include "core/platform/memory.hpp"

int main(int argc, char** argv) {
  wex::platform::KeepFreedMemoryForReuse();
  const std::vector<std::string> args(argv + 1, argv + argc);
  return wex::cli::RunCommandLine(args, std::cout, std::cerr);
}
