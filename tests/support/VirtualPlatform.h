#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/FrontEnd.h"
#include "tests/support/VirtualWindow.h"

namespace testing_support {

// A window system without a screen, whose clock moves only when a test advances it: every part
// of a front end filled in at its simplest, the template that a new front end starts from.
class VirtualPlatform : public kit::Platform {
 public:
  void Initialize() override {}
  void Realize(kit::TForm& form) override {
    windows[&form] = std::make_unique<VirtualWindow>(form);
  }
  void Release(kit::TForm& form) override { windows.erase(&form); }
  void Show(kit::TForm& form) override { shown.push_back(&form); }
  void RunLoop() override { loopRan = true; }
  void QuitLoop() override { ++quitRequests; }
  void ShowErrorMessage(const std::string& message) override { errors.push_back(message); }
  std::unique_ptr<kit::Scheduler> NewScheduler(std::function<void()> wake) override;
  bool ScreenReaderListens() const override { return screenReader; }
  void Announce(kit::TForm&, const std::string& message) override { announced.push_back(message); }
  std::string MessageCatalogue() const override { return catalogue; }

  kit::TimePoint Now() const { return now_; }
  // Moves the clock forward, waking every alarm due on the way at its own deadline.
  void Advance(std::chrono::nanoseconds by);
  void AdvanceMs(long long ms) { Advance(std::chrono::milliseconds(ms)); }

  VirtualWindow& WindowOf(const kit::TForm& form) { return *windows.at(&form); }

  std::map<const kit::TForm*, std::unique_ptr<VirtualWindow>> windows;
  std::vector<kit::TForm*> shown;
  std::vector<std::string> errors;
  bool loopRan = false;
  bool screenReader = false;  // a test switches one on
  std::vector<std::string> announced;
  std::string catalogue;  // the player's language, compiled; a test gives one
  int quitRequests = 0;

 private:
  class Alarm;
  kit::TimePoint now_{std::chrono::seconds(1)};
  std::vector<Alarm*> alarms_;
};

}  // namespace testing_support
