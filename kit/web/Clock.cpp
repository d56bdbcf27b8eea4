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

int NextAlarm() {
  static int last = 0;
  return ++last;
}

// A browser may hold a timeout back to fire it with others, by up to an eighth of its delay
// (Firefox does): 62 ms of a 500 ms tick. So a long wait is asked for in steps, eight ninths of
// what is left, which even held back comes no later than the deadline, until what is left is
// short enough to come at most 7 ms late.
constexpr double kLongestStepMs = 56;

double StepOf(double waitMs) { return waitMs > kLongestStepMs ? waitMs * 8 / 9 : waitMs; }

}  // namespace

WebClock::WebClock(std::function<void()> wake) : alarm_(NextAlarm()), wake_(std::move(wake)) {
  Alarms().push_back(this);
}

WebClock::~WebClock() {
  page_cancel_wake(alarm_);
  std::erase(Alarms(), this);
}

TimePoint WebClock::Now() const {
  return std::chrono::duration_cast<TimePoint>(
      std::chrono::duration<double, std::milli>(page_now()));
}

void WebClock::WakeAt(std::optional<TimePoint> deadline) {
  deadline_ = deadline;
  if (deadline_) {
    Arm();
  } else {
    page_cancel_wake(alarm_);
  }
}

void WebClock::Arm() {
  const std::chrono::duration<double, std::milli> wait = *deadline_ - Now();
  page_wake_after(alarm_, std::max(0.0, StepOf(wait.count())));
}

void WebClock::Woken(int alarm) {
  auto found = std::find_if(Alarms().begin(), Alarms().end(),
                            [alarm](const WebClock* s) { return s->alarm_ == alarm; });
  if (found == Alarms().end()) return;
  WebClock& scheduler = **found;
  if (!scheduler.deadline_) return;
  if (scheduler.Now() < *scheduler.deadline_) {  // a step, or the page's clocks a fraction apart
    scheduler.Arm();
    return;
  }
  scheduler.deadline_.reset();
  scheduler.wake_();
}

}  // namespace kit::web
