// The stop request of the long-running commands: the program's one mutable global, as a signal handler may
// only set a flag of this type.
#include "cli/stop_signal.hpp"

#include <csignal>

namespace wex::cli {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) { stopRequested = 1; }

}  // namespace

void CatchStopSignals() {
  stopRequested = 0;
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
}

bool StopRequested() { return stopRequested != 0; }

}  // namespace wex::cli
