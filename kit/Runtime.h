#pragma once

#include <functional>
#include <memory>

#include "kit/FrontEnd.h"

namespace kit {

// The running application as the kit's components reach it: their events, their clocks, a
// screen reader and the end. TApplication implements it; it is declared apart from the
// application, which holds the forms, so that the forms need not know it.
class Runtime {
 public:
  // The one way into the program's handlers (see TApplication::Dispatch).
  virtual void Dispatch(std::function<void()> handler) = 0;
  // A form's close box: the main form's ends the program.
  virtual void Closed(const TForm& form) = 0;
  // A message was said: once the program is ending, the loop waits for a reader to take it.
  virtual void Announced() = 0;
  virtual bool ScreenReaderListens() const = 0;
  virtual std::unique_ptr<Scheduler> NewScheduler(std::function<void()> wake) = 0;

 protected:
  ~Runtime() = default;
};

// The application that runs now.
Runtime& Running();

}  // namespace kit
