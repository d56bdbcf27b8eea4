#include "tests/abuse/WatchedRun.h"

#include "kit/Random.h"
#include "tests/abuse/Invariants.h"
#include "ui/Quandrela.h"
#include "ui/Unit2.h"

namespace abuse {

WatchedRun::WatchedRun(std::uint64_t seed) {
  kit::UseFixedSeed(seed);
  application.Initialize();
  application.CreateForm(Form1);
  application.CreateForm(Form2);
  for (kit::TForm* form : {static_cast<kit::TForm*>(Form1), static_cast<kit::TForm*>(Form2)}) {
    Guard(form->OnShow, form->Name + ".OnShow");
    Guard(form->OnKeyDown, form->Name + ".OnKeyDown");
    for (const auto& component : form->Components()) {
      if (auto* control = dynamic_cast<kit::TControl*>(component.get())) {
        Guard(control->OnClick, control->Name + ".OnClick");
      } else if (auto* timer = dynamic_cast<kit::TTimer*>(component.get())) {
        Guard(timer->OnTimer, "OnTimer");
      }
    }
  }
  WatchTicks();
  WatchLevelClicks();
  application.Run();
}

WatchedRun::~WatchedRun() {
  Form1 = nullptr;
  Form2 = nullptr;
}

TForm1& WatchedRun::Form() const { return *Form1; }

template <typename... Args>
void WatchedRun::Guard(std::function<void(Args...)>& handler, const std::string& name) {
  if (!handler) return;
  handler = [this, name, inner = std::move(handler)](Args... args) {
    if (application.Terminated()) failures_.push_back(name + " ran after termination");
    inner(args...);
  };
}

// Each tick counts on by one, wrapping from 8 to 0; the tick from 8 scrolls the board. Ticks come
// many to one advance of the clock, so the rules are checked at each of them.
void WatchedRun::WatchTicks() {
  kit::TNotifyEvent& onTimer = Form1->Timer1->OnTimer;
  onTimer = [this, inner = std::move(onTimer)](kit::TObject* sender) {
    const rules::Board before = Form1->Game.Board;
    const int tick = Form1->Game.TickCount;
    inner(sender);
    ++ticks;
    if (Form1->Game.TickCount != (tick + 1) % 9) {
      failures_.push_back("a tick took TickCount from " + std::to_string(tick) + " to " +
                          std::to_string(Form1->Game.TickCount));
    }
    if (tick == 8) CheckScroll(before, Form1->Game.Board);
    for (std::string& broken : BrokenInvariants(*Form1, scrolls, Ended())) {
      failures_.push_back("after a tick: " + broken);
    }
  };
}

// A click on the bottom level label scrolls the board at once and leaves the tick count alone.
void WatchedRun::WatchLevelClicks() {
  kit::TNotifyEvent& onClick = Form1->StaticText6->OnClick;
  onClick = [this, inner = std::move(onClick)](kit::TObject* sender) {
    const rules::Board before = Form1->Game.Board;
    const int tick = Form1->Game.TickCount;
    inner(sender);
    if (Form1->Game.TickCount != tick) failures_.push_back("the level label changed TickCount");
    CheckScroll(before, Form1->Game.Board);
  };
}

// A scroll moves every column down one row, the fresh hidden row becoming the top visible one.
void WatchedRun::CheckScroll(const rules::Board& before, const rules::Board& after) {
  ++scrolls;
  for (int c = 0; c < rules::ColumnCount; ++c) {
    bool shifted = after[c][rules::HiddenRow - 1] == after[c][rules::HiddenRow];
    for (int r = 0; r + 1 < rules::HiddenRow; ++r)
      shifted = shifted && after[c][r] == before[c][r + 1];
    if (!shifted)
      failures_.push_back("scroll " + std::to_string(scrolls) + " did not shift column " +
                          std::to_string(c) + " down");
  }
}

std::vector<std::string> WatchedRun::Broken() const {
  std::vector<std::string> broken = failures_;
  for (std::string& rule : BrokenInvariants(*Form1, scrolls, Ended())) broken.push_back(rule);
  for (const std::string& error : platform.errors) broken.push_back("error shown: " + error);
  return broken;
}

}  // namespace abuse
