#include "tests/abuse/RandomPlayer.h"

#include "kit/Controls.h"
#include "ui/Quandrela.h"

namespace abuse {

using std::chrono::microseconds;
using std::chrono::milliseconds;

RandomPlayer::RandomPlayer(Choices& choices, std::uint64_t seed)
    : choices_(choices), seed_(seed), run_(std::make_unique<WatchedRun>(seed)) {}

void RandomPlayer::Play() {
  if (ended_) {
    if (eventsAfterEnd_ == 0)
      NextGame();
    else
      --eventsAfterEnd_;
  }
  const std::uint32_t draw = choices_.Below(256);
  if (draw == 0) {
    CloseWindow();
  } else if (draw <= 80) {
    ClickAnywhere();
  } else if (draw <= 104) {
    ClickBottomCell();
  } else if (draw <= 160) {
    PressKeys();
  } else if (draw <= 168) {
    Storm();
  } else {
    AdvanceTime();
  }
}

void RandomPlayer::ClickAnywhere() {
  TForm1& form = run_->Form();
  const int x = static_cast<int>(choices_.Below(static_cast<std::uint32_t>(form.Width.Get())));
  const int y = static_cast<int>(choices_.Below(static_cast<std::uint32_t>(form.Height.Get())));
  kit::TControl* hit = kit::ControlAt(form, x, y);
  form.Press(x, y);
  form.Release(x, y);
  Done("click at (" + std::to_string(x) + ", " + std::to_string(y) + ") on " +
           (hit ? hit->Name : "no control"),
       hit == form.StaticText62 ? Input::ExitClick : Input::Other);
}

void RandomPlayer::ClickBottomCell() {
  kit::TStaticText* cell = run_->Form().CellLabels[choices_.Below(rules::ColumnCount)];
  cell->Click();
  Done("click on " + cell->Name);
}

// Mostly the arrows and the keys of a keyboard, now and then any 16-bit code; a held key repeats
// about every 33 ms, and a burst may also arrive all at once.
void RandomPlayer::PressKeys() {
  const std::uint32_t kind = choices_.Below(8);
  kit::TKey key = kind < 3   ? (choices_.OneIn(2) ? kit::vk::Left : kit::vk::Right)
                  : kind < 7 ? static_cast<kit::TKey>(choices_.Below(256))
                             : static_cast<kit::TKey>(choices_.Below(65536));
  const kit::TShiftState shift = choices_.Below(8);
  const std::uint32_t presses = choices_.OneIn(3) ? 2 + choices_.Below(39) : 1;
  const bool spaced = choices_.OneIn(2);
  for (std::uint32_t i = 0; i < presses; ++i) {
    if (i > 0 && spaced) Wait(milliseconds(25 + choices_.Below(20)));
    run_->Form().KeyDown(key, shift);
    Done("key " + std::to_string(key) + " (shift " + std::to_string(shift) + ")");
  }
}

void RandomPlayer::Storm() {
  TForm1& form = run_->Form();
  // The level label scrolls, and a scroll may end the game, so it comes up less often.
  kit::TStaticText* const targets[] = {form.StaticText60, form.StaticText61, form.StaticText60,
                                       form.StaticText61, form.StaticText6};
  const std::uint32_t clicks = 1 + choices_.Below(40);
  for (std::uint32_t i = 0; i < clicks; ++i) {
    kit::TStaticText* target = targets[choices_.Below(5)];
    target->Click();
    Done("storm click on " + target->Name);
    if (choices_.OneIn(3)) Wait(milliseconds(choices_.Below(150)));
  }
}

// Mostly less than a tick, sometimes a turn or so, now and then several turns.
void RandomPlayer::AdvanceTime() {
  const std::uint32_t kind = choices_.Below(8);
  if (kind < 5) {
    Wait(microseconds(choices_.Below(700'000)));
  } else if (kind < 7) {
    Wait(milliseconds(choices_.Below(4'000)));
  } else {
    Wait(milliseconds(choices_.Below(40'000)));
  }
}

void RandomPlayer::CloseWindow() {
  run_->Form().Close();
  Done("close the window", Input::Close);
}

void RandomPlayer::Wait(microseconds by) {
  run_->platform.Advance(by);
  Done("advance " + std::to_string(by.count()) + " us");
}

void RandomPlayer::Done(const std::string& event, Input input) {
  ++tally_.events;
  std::vector<std::string> broken = run_->Broken();
  if (run_->Ended() && !ended_) {
    ended_ = true;
    eventsAfterEnd_ = choices_.Below(4);
    if (run_->Form().StaticText48->Caption.Get() == "End") {
      ++tally_.endedByEnd;
    } else if (input == Input::ExitClick) {
      ++tally_.endedByExit;
    } else if (input == Input::Close) {
      ++tally_.endedByClose;
    } else {
      broken.push_back("the game ended without End, Exit or a close");
    }
  }
  if (broken_.empty() && !broken.empty()) {
    const std::string where = "game " + std::to_string(tally_.games) + ", event " +
                              std::to_string(tally_.events) + " (" + event + "): ";
    for (const std::string& rule : broken) broken_.push_back(where + rule);
  }
}

void RandomPlayer::NextGame() {
  tally_.scrolls += run_->scrolls;
  tally_.ticks += run_->ticks;
  run_.reset();  // the program's globals belong to one run at a time
  ++tally_.games;
  run_ = std::make_unique<WatchedRun>(seed_ + static_cast<std::uint64_t>(tally_.games));
  ended_ = false;
}

RandomPlayer::Tally RandomPlayer::Totals() const {
  Tally totals = tally_;
  totals.scrolls += run_->scrolls;
  totals.ticks += run_->ticks;
  return totals;
}

}  // namespace abuse
