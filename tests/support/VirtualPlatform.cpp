#include "tests/support/VirtualPlatform.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace testing_support {

class VirtualPlatform::Alarm : public kit::Scheduler {
 public:
  Alarm(VirtualPlatform& platform, std::function<void()> wake)
      : platform_(platform), wake_(std::move(wake)) {
    platform_.alarms_.push_back(this);
  }
  ~Alarm() override { std::erase(platform_.alarms_, this); }

  kit::TimePoint Now() const override { return platform_.now_; }
  void WakeAt(std::optional<kit::TimePoint> deadline) override {
    if (!platform_.clockWorks) throw std::runtime_error("the clock cannot be set");
    deadline_ = deadline;
  }

  std::optional<kit::TimePoint> deadline_;
  void Wake() {
    deadline_.reset();
    wake_();
  }

 private:
  VirtualPlatform& platform_;
  std::function<void()> wake_;
};

std::unique_ptr<kit::Scheduler> VirtualPlatform::NewScheduler(std::function<void()> wake) {
  if (!clockWorks) throw std::runtime_error("no clock can be made");
  return std::make_unique<Alarm>(*this, std::move(wake));
}

void VirtualPlatform::Advance(std::chrono::nanoseconds by) {
  const kit::TimePoint target = now_ + by;
  for (;;) {
    Alarm* next = nullptr;
    for (Alarm* alarm : alarms_) {
      if (alarm->deadline_ && *alarm->deadline_ <= target &&
          (!next || *alarm->deadline_ < *next->deadline_)) {
        next = alarm;
      }
    }
    if (!next) break;
    now_ = std::max(now_, *next->deadline_);
    next->Wake();
  }
  now_ = target;
}

void VirtualWindow::Show() { platform_.shown.push_back(&form_); }

void VirtualWindow::Announce(const std::string& message) { platform_.announced.push_back(message); }

}  // namespace testing_support
