// The steady wait clock.
#include "core/platform/wait_clock.hpp"

#include <chrono>
#include <thread>

namespace wex::platform {

std::int64_t SteadyWaitClock::ElapsedMilliseconds() {
  // The steady clock's epoch is arbitrary, so only differences carry meaning. The count is cut to
  // whole milliseconds.
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SteadyWaitClock::Pause(int milliseconds) {
  // Zero or a negative time returns at once without sleeping.
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

WaitClock& SystemWaitClock() {
  // Created on the first call; the language makes this initialization thread-safe.
  static SteadyWaitClock clock;
  return clock;
}

}  // namespace wex::platform
