#pragma once

#include <chrono>
#include <optional>

namespace kit {

using TimePoint = std::chrono::nanoseconds;  // since an arbitrary, fixed start

// A clock with one alarm: the back end supplies real time, tests supply virtual time.
class Scheduler {
 public:
  virtual ~Scheduler() = default;
  virtual TimePoint Now() const = 0;
  // Wakes the owner once at or after the deadline; a new call replaces the old one,
  // nullopt cancels it.
  virtual void WakeAt(std::optional<TimePoint> deadline) = 0;
};

}  // namespace kit
