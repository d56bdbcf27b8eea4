#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

#include "kit/FrontEnd.h"

namespace kit::qt {

// Real time from the monotonic clock, with an alarm that the kernel raises at the deadline to
// the nanosecond (an absolute timerfd), so a wake-up is never early and waits never add up.
class QtClock : public Scheduler {
 public:
  explicit QtClock(std::function<void()> wake);
  ~QtClock() override;
  QtClock(const QtClock&) = delete;
  QtClock& operator=(const QtClock&) = delete;

  TimePoint Now() const override;
  void WakeAt(std::optional<TimePoint> deadline) override;

 private:
  void Fired();

  int fd_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> wake_;
};

}  // namespace kit::qt
