// The generation timer on a QTimer: ticks arrive on the user-interface thread through the event loop.
#pragma once

#include <QTimer>
#include <functional>

#include "core/platform/timer.hpp"

namespace wex::ui {

class QtTimer final : public platform::Timer {
 public:
  QtTimer();
  // The handler of every tick (the generation cycle's TimerTick).
  void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  void Start(int periodMilliseconds) override;
  void Stop() override;
  bool Running() const override { return timer_.isActive(); }

  QTimer& qtimer() { return timer_; }

 private:
  QTimer timer_;
  std::function<void()> handler_;
};

}  // namespace wex::ui
