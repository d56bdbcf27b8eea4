/*
 * Reads the performance counter as a time and turns a deadline into a one-shot wait on a kernel
 * timer. WakeAt arms it; once the handle is signalled, Fired disarms before it runs the wake, so
 * the wake can set the next deadline. Failing to create or set the timer throws.
 */
#include "kit/win32/Clock.h"

#include <algorithm>
#include <system_error>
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

[[noreturn]] void Failed(const char* call) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), call);
}

}  // namespace

Win32Clock::Win32Clock(std::function<void()> wake) : wake_(std::move(wake)), timer_(NewTimer()) {
  if (!timer_) Failed("CreateWaitableTimerEx");
}

Win32Clock::~Win32Clock() { CloseHandle(timer_); }

// In two parts, so that the product cannot overflow in a long run.
TimePoint Win32Clock::Now() const {
  static const LONGLONG frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f.QuadPart;
  }();
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  const LONGLONG seconds = count.QuadPart / frequency;
  const LONGLONG rest = count.QuadPart % frequency;
  // At 10 MHz, a count of 25,000,000 is 2 s and a rest of 5,000,000, or 500,000,000 ns.
  return std::chrono::seconds(seconds) + std::chrono::nanoseconds(rest * 1'000'000'000 / frequency);
}

void Win32Clock::WakeAt(std::optional<TimePoint> deadline) {
  armed_ = false;
  if (!deadline) {
    CancelWaitableTimer(timer_);
    return;
  }
  // A relative due time, in 100 ns units, negative; one already due fires at once.
  const auto wait = std::max(*deadline - Now(), std::chrono::nanoseconds(0));
  LARGE_INTEGER due;
  // Rounded up, so that the wait is not cut short: 250 ns becomes 3 units.
  due.QuadPart = -static_cast<LONGLONG>((wait.count() + 99) / 100);
  if (due.QuadPart == 0) due.QuadPart = -1;
  if (!SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE)) Failed("SetWaitableTimer");
  armed_ = true;
}

void Win32Clock::Fired() {
  // Cancelling does not unsignal a timer that has already fired, so the loop may still come here
  // after WakeAt has dropped the deadline.
  if (!armed_) return;
  armed_ = false;
  wake_();
}

}  // namespace kit::win32
