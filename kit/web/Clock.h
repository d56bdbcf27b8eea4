#pragma once

#include <functional>

#include "kit/FrontEnd.h"

namespace kit::web {

// The page's clock: performance.now() and a timeout, which may come late but never early.
class WebClock : public Scheduler {
 public:
  explicit WebClock(std::function<void()> wake);
  ~WebClock() override;
  WebClock(const WebClock&) = delete;
  WebClock& operator=(const WebClock&) = delete;

  TimePoint Now() const override;
  void WakeAt(std::optional<TimePoint> deadline) override;

  // The page's timeout for the alarm has come; an alarm that is gone is ignored.
  static void Woken(int alarm);

 private:
  void Arm();

  const int alarm_;
  std::function<void()> wake_;
  std::optional<TimePoint> deadline_;
};

}  // namespace kit::web
