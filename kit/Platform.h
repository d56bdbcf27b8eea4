#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/Scheduler.h"

namespace kit {

class TForm;

// What the application needs of a front end: a window for each form, which draws it and brings it
// the user's input (see FormView), a loop, a clock, the error box and a screen reader's view. The
// Qt front end on the desktop, a virtual one in tests.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual void Initialize() = 0;
  // Makes the form's window, still hidden, and attaches it to the form.
  virtual void Realize(TForm& form) = 0;
  virtual void Release(TForm& form) = 0;
  virtual void Show(TForm& form) = 0;
  virtual void RunLoop() = 0;
  virtual void QuitLoop() = 0;
  // Shows the message without running a nested loop, so no handler can run inside another.
  virtual void ShowErrorMessage(const std::string& message) = 0;
  virtual std::unique_ptr<Scheduler> NewScheduler(std::function<void()> wake) = 0;
  // Whether a screen reader is listening; without one there is nobody to announce anything to.
  virtual bool ScreenReaderListens() const = 0;
  // Has the screen reader say the message at once, without the keyboard focus moving.
  virtual void Announce(TForm& form, const std::string& message) = 0;
  // The compiled catalogue (.mo) of the program's words in the player's language, as the
  // platform finds it; none: the words stay in English.
  virtual std::string MessageCatalogue() const { return {}; }
};

}  // namespace kit
