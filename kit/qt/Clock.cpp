/*
 * Turns a kernel timer into calls of wake_: WakeAt arms the descriptor, the notifier sees it turn
 * readable in Qt's event loop, and Fired takes the expiry. Now reads the timer's own clock, so
 * deadlines reckoned from it can be set as absolute times.
 */
#include "kit/qt/Clock.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <system_error>

namespace kit::qt {

QtClock::QtClock(std::function<void()> wake)
    : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)), wake_(std::move(wake)) {
  if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "timerfd_create");
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Fired(); });
}

QtClock::~QtClock() {
  // Before the close, so that the notifier never watches a closed descriptor.
  notifier_.reset();
  close(fd_);
}

TimePoint QtClock::Now() const {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void QtClock::WakeAt(std::optional<TimePoint> deadline) {
  itimerspec alarm{};  // all zero disarms
  if (deadline) {
    auto ns = deadline->count();
    if (ns <= 0) ns = 1;  // zero would disarm; the past wakes at once
    // A deadline of 2'500'000'000 ns becomes 2 s and 500'000'000 ns.
    alarm.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    alarm.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
  }
  if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &alarm, nullptr) != 0) {
    throw std::system_error(errno, std::generic_category(), "timerfd_settime");
  }
}

void QtClock::Fired() {
  std::uint64_t expirations = 0;
  // Reading also clears the expiry; otherwise the descriptor would stay readable and fire again.
  if (read(fd_, &expirations, sizeof expirations) != sizeof expirations) return;  // re-armed
  wake_();
}

}  // namespace kit::qt
