// A periodic timer of the event loop.
#include "ui/platform/qt_timer.hpp"

namespace wex::ui {

QtTimer::QtTimer() {
  timer_.setObjectName(QStringLiteral("Timer2"));
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (handler_) handler_();
  });
}

void QtTimer::Start(int periodMilliseconds) { timer_.start(periodMilliseconds > 0 ? periodMilliseconds : 1); }

void QtTimer::Stop() { timer_.stop(); }

}  // namespace wex::ui
