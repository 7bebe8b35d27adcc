// Waiting for another program (Tarvisco writing its data): elapsed time and pauses from a clock the caller
// chooses, so that tests decide how time passes instead of waiting for it.
#pragma once

#include <cstdint>

namespace wex::platform {

class WaitClock {
 public:
  virtual ~WaitClock() = default;

  // Milliseconds on a clock that never goes back; the origin is the clock's own.
  virtual std::int64_t ElapsedMilliseconds() = 0;

  // Pauses the calling thread for the given time (a test's clock only moves on).
  virtual void Pause(int milliseconds) = 0;
};

// The system's steady clock and real pauses. It keeps no state, so one instance serves every caller.
class SteadyWaitClock final : public WaitClock {
 public:
  std::int64_t ElapsedMilliseconds() override;
  void Pause(int milliseconds) override;
};

// The one steady wait clock of the program.
WaitClock& SystemWaitClock();

}  // namespace wex::platform
