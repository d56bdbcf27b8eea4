#include "kit/Timer.h"

#include "kit/Runtime.h"

namespace kit {

TTimer::TTimer() : scheduler_(Running().NewScheduler([this] { Wake(); })) {
  Enabled.Listen([this] { Restart(); });
  Interval.Listen([this] {
    if (Enabled) Restart();
  });
  Restart();
}

std::chrono::nanoseconds TTimer::Period() const { return std::chrono::milliseconds(Interval); }

TimePoint TTimer::Moment() const { return tickDue_ ? *tickDue_ : scheduler_->Now(); }

void TTimer::Restart() {
  deadline_.reset();
  if (Enabled && Interval > 0) deadline_ = Moment() + Period();
  scheduler_->WakeAt(deadline_);
}

// Through the dispatch point whatever it does, so that an alarm that cannot be set again reaches
// the error box.
void TTimer::Wake() {
  Running().Dispatch([this] { Tick(); });
}

void TTimer::Tick() {
  TimePoint now = scheduler_->Now();
  if (!deadline_ || now < *deadline_) {
    scheduler_->WakeAt(deadline_);  // a wake-up from before a change, or early: wait on
    return;
  }
  TimePoint due = *deadline_;
  TimePoint next = due + Period();
  while (next <= now) next += Period();
  deadline_ = next;
  scheduler_->WakeAt(deadline_);
  tickDue_ = due;
  struct ClearDue {
    std::optional<TimePoint>& due;
    ~ClearDue() { due.reset(); }
  } clear{tickDue_};
  if (OnTimer) OnTimer(this);
}

}  // namespace kit
