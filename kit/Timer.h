#pragma once

#include <memory>
#include <optional>

#include "kit/Controls.h"
#include "kit/FrontEnd.h"

namespace kit {

// Ticks at whole multiples of Interval after the last switch-on or interval change:
// 1. one tick per interval while on, through the application's dispatch point;
// 2. switching on while off starts a fresh wait; switching on while on changes nothing;
// 3. switching off ends the wait; the interval stays;
// 4. a new interval while on starts a fresh wait from that moment; the same value changes nothing.
// A tick that comes late is one tick; the next falls on the following multiple still ahead.
class TTimer : public TObject {
 public:
  TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  Property<bool> Enabled{true};
  Property<int> Interval{1000};  // milliseconds
  TNotifyEvent OnTimer;

  // The deadline of the wait in progress, if any.
  std::optional<TimePoint> NextTick() const { return deadline_; }

 private:
  void Restart();
  void Wake();
  void Tick();
  TimePoint Moment() const;
  std::chrono::nanoseconds Period() const;

  std::unique_ptr<Scheduler> scheduler_;
  std::optional<TimePoint> deadline_;
  // While a tick's handler runs, changes to the timer count from the tick's own due time, so
  // the time the handler takes never shifts the following ticks.
  std::optional<TimePoint> tickDue_;
};

}  // namespace kit
