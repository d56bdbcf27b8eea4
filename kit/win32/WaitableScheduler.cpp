#include "kit/win32/WaitableScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace kit::win32 {
namespace {

HANDLE NewTimer() {
  HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                        TIMER_ALL_ACCESS);
  return timer ? timer : CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

}  // namespace

TimePoint PerformanceNow() {
  static const LONGLONG frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f.QuadPart;
  }();
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  // In two parts, so that the product cannot overflow in a long run.
  const LONGLONG seconds = count.QuadPart / frequency;
  const LONGLONG rest = count.QuadPart % frequency;
  return std::chrono::seconds(seconds) + std::chrono::nanoseconds(rest * 1'000'000'000 / frequency);
}

WaitableScheduler::WaitableScheduler(std::function<void()> wake)
    : wake_(std::move(wake)), timer_(NewTimer()) {
  if (!timer_) throw std::runtime_error("CreateWaitableTimerEx failed");
}

WaitableScheduler::~WaitableScheduler() {
  if (timer_) CloseHandle(timer_);
}

TimePoint WaitableScheduler::Now() const { return PerformanceNow(); }

void WaitableScheduler::WakeAt(std::optional<TimePoint> deadline) {
  if (!deadline) {
    CancelWaitableTimer(timer_);
    armed_ = false;
    return;
  }
  // A relative due time, in 100 ns units, negative; one already due fires at once.
  const auto wait = std::max(*deadline - Now(), std::chrono::nanoseconds(0));
  LARGE_INTEGER due;
  due.QuadPart = -static_cast<LONGLONG>((wait.count() + 99) / 100);
  if (due.QuadPart == 0) due.QuadPart = -1;
  armed_ = SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE) != 0;
}

void WaitableScheduler::Fired() {
  if (!armed_) return;
  armed_ = false;
  wake_();
}

}  // namespace kit::win32
