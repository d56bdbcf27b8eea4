#pragma once

#include <functional>

#include "kit/Scheduler.h"

namespace kit::web {

// The page's clock: performance.now() and a timeout, which may come late but never early.
class WebScheduler : public Scheduler {
 public:
  explicit WebScheduler(std::function<void()> wake);
  ~WebScheduler() override;
  WebScheduler(const WebScheduler&) = delete;
  WebScheduler& operator=(const WebScheduler&) = delete;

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
