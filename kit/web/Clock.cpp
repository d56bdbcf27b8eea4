/*
 * Keeps at most one pending deadline for each scheduler and turns it into a page timeout under a
 * number of its own. The page hands back just that number, so a shared list of live schedulers
 * leads from it to the object. Construction adds to the list and destruction removes from it.
 */
#include "kit/web/Clock.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "kit/web/Page.h"

namespace kit::web {
namespace {

// The few schedulers alive, each by its alarm.
std::vector<WebClock*>& Alarms() {
  static std::vector<WebClock*> alarms;
  return alarms;
}

// The page's clock reads milliseconds.
using PageTime = std::chrono::duration<double, std::milli>;

int NextAlarm() {
  static int last = 0;
  return ++last;
}

}  // namespace

WebClock::WebClock(std::function<void()> wake) : alarm_(NextAlarm()), wake_(std::move(wake)) {
  Alarms().push_back(this);
}

WebClock::~WebClock() {
  page_cancel_wake(alarm_);
  std::erase(Alarms(), this);
}

TimePoint WebClock::Now() const {
  return std::chrono::duration_cast<TimePoint>(PageTime(page_now()));
}

void WebClock::WakeAt(std::optional<TimePoint> deadline) {
  deadline_ = deadline;
  if (deadline_) {
    Arm();
  } else {
    page_cancel_wake(alarm_);
  }
}

void WebClock::Arm() { page_wake_at(alarm_, PageTime(*deadline_).count()); }

void WebClock::Woken(int alarm) {
  auto found = std::find_if(Alarms().begin(), Alarms().end(),
                            [alarm](const WebClock* s) { return s->alarm_ == alarm; });
  if (found == Alarms().end()) return;
  WebClock& scheduler = **found;
  if (!scheduler.deadline_) return;
  if (scheduler.Now() < *scheduler.deadline_) {  // the moment and the clock a rounding apart
    scheduler.Arm();
    return;
  }
  // Cleared before the call, since wake_ may set a new deadline through WakeAt, which a later
  // reset would wipe out.
  scheduler.deadline_.reset();
  scheduler.wake_();
}

}  // namespace kit::web
