#pragma once

#include <functional>

#include "kit/FrontEnd.h"
#include "kit/win32/Windows.h"

namespace kit::win32 {

// The kit's clock on the performance counter, and its alarm on a waitable timer, which the
// platform's loop waits for together with the message queue. A high-resolution timer where
// Windows has one (Windows 10, 1803 on); otherwise a plain waitable timer, which wakes on the
// system's timer tick. Never SetTimer: its coarse ticks drift.
class Win32Clock : public Scheduler {
 public:
  explicit Win32Clock(std::function<void()> wake);
  ~Win32Clock() override;
  Win32Clock(const Win32Clock&) = delete;
  Win32Clock& operator=(const Win32Clock&) = delete;

  TimePoint Now() const override;
  void WakeAt(std::optional<TimePoint> deadline) override;

  // The handle the loop waits for; once it is signalled, Fired runs the owner's wake.
  HANDLE Handle() const { return timer_; }
  void Fired();

 private:
  std::function<void()> wake_;
  HANDLE timer_;
  bool armed_ = false;
};

}  // namespace kit::win32
