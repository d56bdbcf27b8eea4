#include "kit/LastWords.h"

#include <algorithm>
#include <chrono>

namespace kit {
namespace {

using std::chrono::milliseconds;

// How long the loop goes on after each step of the screen reader, and never longer in all.
constexpr milliseconds ToArrive{300};
constexpr milliseconds Queued{2000};
constexpr milliseconds Spoken{100};
constexpr milliseconds Longest{3000};

milliseconds WaitAfter(LastWords::Progress progress) {
  switch (progress) {
    case LastWords::Progress::Told:
      return ToArrive;
    case LastWords::Progress::Received:
      return Queued;
    case LastWords::Progress::Heard:
      break;
  }
  return Spoken;
}

}  // namespace

void LastWords::Told() { progress_ = Progress::Told; }

void LastWords::Reached(Progress progress) {
  if (progress <= progress_) return;
  progress_ = progress;
  if (endBy_) Wait();
}

void LastWords::Asked() {
  if (endBy_ && progress_ == Progress::Told) Wait();
}

void LastWords::EndLoop() {
  if (endBy_) return;
  platform_.LoopEnding();
  if (progress_ == Progress::Heard) {
    platform_.QuitLoop();
    return;
  }
  alarm_ = platform_.NewScheduler([this] { platform_.QuitLoop(); });
  endBy_ = alarm_->Now() + Longest;
  Wait();
}

void LastWords::Wait() { alarm_->WakeAt(std::min(alarm_->Now() + WaitAfter(progress_), *endBy_)); }

}  // namespace kit
