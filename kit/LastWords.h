#pragma once

#include <memory>
#include <optional>

#include "kit/FrontEnd.h"

namespace kit {

// The words said as the program ends, and the short wait for a screen reader to take them: the
// loop ends once it has, or hardly later than at once when none is there to read them.
class LastWords {
 public:
  // How far a screen reader has got with the last message. Told, it has still to receive it.
  // Received, it has it and has to come to it in its queue. Heard, it has made its words.
  enum class Progress { Told, Received, Heard };

  explicit LastWords(Platform& platform) : platform_(platform) {}

  // A message said once the program is ending.
  void Told();
  // From the front end: how far the screen reader has got with it.
  void Reached(Progress progress);
  // From the front end: a screen reader asked the window something. With the message told and
  // no more, it is still at the window's events before it and is given a while more.
  void Asked();
  // Ends the loop at once if nothing is left to hear, else once it is heard or waiting is up.
  void EndLoop();

 private:
  void Wait();

  Platform& platform_;
  Progress progress_ = Progress::Heard;  // nothing told yet
  std::unique_ptr<Scheduler> alarm_;     // made once the loop is to end
  std::optional<TimePoint> endBy_;       // when the loop ends, whatever a screen reader is at
};

}  // namespace kit
