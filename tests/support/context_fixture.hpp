// The program context every test builds its own of: message boxes recorded, the clock at the sample time.
#pragma once

#include "core/context.hpp"
#include "core/platform/clock.hpp"
#include "support/fakes.hpp"

namespace wex::test {

// Derive a test fixture from it (after ::testing::Test) to have ui, clock, waits and ctx; a test with a user
// interface of its own names it.
template <typename UserInterface = RecordingUserInterface>
struct ContextFixture {
  UserInterface ui;
  platform::FixedClock clock{SampleTime()};
  FakeWaitClock waits;  // a busy database is waited for on it, not in real time
  Context ctx{ui, clock, waits};
};

}  // namespace wex::test
