#include "kit/qt/PreciseScheduler.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>

namespace kit::qt {

PreciseScheduler::PreciseScheduler(std::function<void()> wake)
    : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)), wake_(std::move(wake)) {
  if (fd_ < 0) throw std::runtime_error(std::string("timerfd_create: ") + std::strerror(errno));
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Fired(); });
}

PreciseScheduler::~PreciseScheduler() {
  notifier_.reset();
  close(fd_);
}

TimePoint PreciseScheduler::Now() const {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void PreciseScheduler::WakeAt(std::optional<TimePoint> deadline) {
  itimerspec alarm{};  // all zero disarms
  if (deadline) {
    auto ns = deadline->count();
    if (ns <= 0) ns = 1;  // zero would disarm; the past wakes at once
    alarm.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    alarm.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
  }
  timerfd_settime(fd_, TFD_TIMER_ABSTIME, &alarm, nullptr);
}

void PreciseScheduler::Fired() {
  std::uint64_t expirations = 0;
  if (read(fd_, &expirations, sizeof expirations) != sizeof expirations) return;  // re-armed
  wake_();
}

}  // namespace kit::qt
