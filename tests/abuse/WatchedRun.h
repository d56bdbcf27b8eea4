#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/Application.h"
#include "rules/Board.h"
#include "tests/support/VirtualPlatform.h"

class TForm1;

namespace abuse {

// One run of the program as its entry runs it, on a virtual window system with a fixed random
// seed, with its handlers watched: every handler that runs after termination is noted, every
// tick and every scroll is checked as it happens, and the scrolls are counted.
class WatchedRun {
 public:
  explicit WatchedRun(std::uint64_t seed);
  ~WatchedRun();
  WatchedRun(const WatchedRun&) = delete;
  WatchedRun& operator=(const WatchedRun&) = delete;

  bool Ended() const { return application.Terminated(); }
  TForm1& Form() const;
  // Every rule that does not hold now, and every one that failed inside a handler so far.
  std::vector<std::string> Broken() const;

  testing_support::VirtualPlatform platform;
  kit::TApplication application{platform};
  long scrolls = 0;
  long ticks = 0;

 private:
  template <typename... Args>
  void Guard(std::function<void(Args...)>& handler, const std::string& name);
  void WatchTicks();
  void WatchLevelClicks();
  void CheckScroll(const rules::Board& before, const rules::Board& after);

  std::vector<std::string> failures_;
};

}  // namespace abuse
