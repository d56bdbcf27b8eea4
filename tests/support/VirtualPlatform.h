#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/Forms.h"
#include "kit/FrontEnd.h"
#include "tests/support/VirtualWindow.h"

namespace testing_support {

// A window system without a screen, whose clock moves only when a test advances it: every part
// of a front end filled in at its simplest, the template that a new front end starts from (see
// kit/FrontEnd.h):
//  [x] Platform: this class; the loop runs nothing, the error box keeps its message
//  [x] Scheduler: Alarm, in virtual time
//  [x] FormView: VirtualWindow, which keeps what the form asks of it
//  [x] Canvas: RecordingCanvas, which keeps what is drawn, in a font of fixed widths
//  [x] Keys: a test's keys are the kit's virtual-key codes, as Windows' are
//  [x] Input: a test calls the form's Press, Release, KeyDown and Close
//  [x] Reader: VirtualWindow keeps each object's new name and every message said
//  [x] Words: the catalogue a test gives
//  [x] Main: a test makes the platform and an application on it, as GameFixture does
class VirtualPlatform : public kit::Platform {
 public:
  void Initialize(kit::Host& host) override { host_ = &host; }
  std::unique_ptr<kit::FormView> Realize(kit::TForm& form) override {
    return std::make_unique<VirtualWindow>(form, *this);
  }
  void RunLoop() override { loopRan = true; }
  void LoopEnding() override { ++endingsShown; }
  void QuitLoop() override { ++quitRequests; }
  void ShowErrorMessage(const std::string& message, bool endsProgram) override {
    errors.push_back(message);
    if (endsProgram) QuitLoop();  // the player closes the box at once
  }
  std::unique_ptr<kit::Scheduler> NewScheduler(std::function<void()> wake) override;
  bool ScreenReaderListens() const override { return screenReader; }
  std::string MessageCatalogue() const override { return catalogue; }

  kit::Host& Host() const { return *host_; }
  kit::TimePoint Now() const { return now_; }
  // Moves the clock forward, waking every alarm due on the way at its own deadline.
  void Advance(std::chrono::nanoseconds by);
  void AdvanceMs(long long ms) { Advance(std::chrono::milliseconds(ms)); }

  static VirtualWindow& WindowOf(const kit::TForm& form) {
    return static_cast<VirtualWindow&>(*form.View());
  }

  std::vector<kit::TForm*> shown;
  std::vector<std::string> errors;
  bool loopRan = false;
  bool screenReader = false;  // a test switches one on
  std::vector<std::string> announced;
  std::string catalogue;  // the player's language, compiled; a test gives one
  int endingsShown = 0;   // told that the program is ending, once the loop is to end
  int quitRequests = 0;
  // Whether a scheduler can be made and set; a test takes the clock away.
  bool clockWorks = true;

 private:
  class Alarm;
  kit::Host* host_ = nullptr;
  kit::TimePoint now_{std::chrono::seconds(1)};
  std::vector<Alarm*> alarms_;
};

}  // namespace testing_support
