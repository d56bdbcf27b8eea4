#pragma once

#include <map>
#include <memory>
#include <vector>

#include "kit/FrontEnd.h"
#include "kit/win32/WaitableScheduler.h"
#include "kit/win32/Win32Window.h"

namespace kit::win32 {

// The kit on Windows: a top-level window for each form, the message loop waiting for the
// schedulers' timers too, and the window font carried in the program.
class Win32Platform : public Platform {
 public:
  void Initialize() override;
  void Realize(TForm& form) override;
  void Release(TForm& form) override;
  void Show(TForm& form) override;
  void RunLoop() override;
  void QuitLoop() override;
  void ShowErrorMessage(const std::string& message) override;
  std::unique_ptr<Scheduler> NewScheduler(std::function<void()> wake) override;
  bool ScreenReaderListens() const override;
  std::string MessageCatalogue() const override;
  void Announce(TForm& form, const std::string& message) override;

 private:
  class Alarm;
  Win32Window* WindowOf(const TForm& form) const;

  std::map<const TForm*, std::unique_ptr<Win32Window>> windows_;
  std::vector<WaitableScheduler*> schedulers_;
  bool readerAsked_ = false;  // a screen reader has asked a window for its objects
};

}  // namespace kit::win32
