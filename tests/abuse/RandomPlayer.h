#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/Controls.h"
#include "tests/abuse/Choices.h"
#include "tests/abuse/WatchedRun.h"

namespace abuse {

// Plays random events against the whole game and checks after every event what must always
// hold. The events: clicks anywhere in the window, on controls and off them; clicks on the bottom
// cells; every key, with bursts of auto-repeat; storms of Pause, Continue and bottom-level-label
// clicks; the clock moved on by random amounts; now and then the window closed. An ended game gets
// a few more events, which must reach no handler, and then a fresh game goes on.
class RandomPlayer {
 public:
  struct Tally {
    long events = 0, games = 1, endedByEnd = 0, endedByExit = 0, endedByClose = 0;
    long scrolls = 0, ticks = 0;
  };

  RandomPlayer(Choices& choices, std::uint64_t seed);

  // One draw from the alphabet; a burst or a storm is several events.
  void Play();
  // What went wrong, with the event that showed it; empty while all holds.
  const std::vector<std::string>& Broken() const { return broken_; }
  Tally Totals() const;

 private:
  enum class Input { Other, ExitClick, Close };

  void ClickAnywhere();
  void ClickBottomCell();
  void PressKeys();
  void Storm();
  void AdvanceTime();
  void CloseWindow();
  void Wait(std::chrono::microseconds by);
  void Done(const std::string& event, Input input = Input::Other);
  void NextGame();

  Choices& choices_;
  const std::uint64_t seed_;
  std::unique_ptr<WatchedRun> run_;
  Tally tally_;
  bool ended_ = false;
  std::uint32_t eventsAfterEnd_ = 0;
  std::vector<std::string> broken_;
};

}  // namespace abuse
