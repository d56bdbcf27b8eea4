#include "tests/abuse/Invariants.h"

#include "kit/SysUtils.h"
#include "ui/Quandrela.h"

namespace abuse {
namespace {

bool IsDecimal(const std::string& text) {
  try {
    return kit::IntToStr(kit::StrToInt(text)) == text;
  } catch (const kit::EConvertError&) {
    return false;
  }
}

// The bar is full at 0, 7 and 8, and keeps its 7 - k leftmost segments at tick k = 1 to 6.
bool SegmentShown(int segment, int tick) {
  if (tick == 0 || tick >= 7) return true;
  return segment < rules::SegmentCount - tick;
}

bool IsFlag(int value) { return value == 0 || value == 1; }

}  // namespace

std::vector<std::string> BrokenInvariants(const TForm1& form, long scrolls, bool ended) {
  std::vector<std::string> broken;
  const rules::Game& game = form.Game;
  for (int c = 0; c < rules::ColumnCount; ++c) {
    for (int r = 0; r < rules::RowCount; ++r) {
      if (game.Board[c][r] < 0 || game.Board[c][r] >= rules::DealtCodeCount) {
        broken.push_back("Board[" + std::to_string(c) + "][" + std::to_string(r) + "] holds " +
                         std::to_string(game.Board[c][r]));
      }
    }
  }
  const int tick = game.TickCount;
  if (tick < 0 || tick > 8) broken.push_back("TickCount is " + std::to_string(tick));
  const int interval = form.Timer1->Interval;
  if (interval != 100 && interval != 500) {
    broken.push_back("the clock's interval is " + std::to_string(interval));
  }
  for (int i = 0; i < rules::LevelCount; ++i) {
    const std::string& level = form.Controls.Levels[static_cast<std::size_t>(i)]->Caption;
    if (level != kit::IntToStr(scrolls + 1 + i)) {
      broken.push_back("after " + std::to_string(scrolls) + " scrolls level label " +
                       std::to_string(i) + " reads \"" + level + "\"");
    }
  }
  const std::string& score = form.StaticText48->Caption;
  if (score == "End" ? !ended : !IsDecimal(score)) {
    broken.push_back("the score reads \"" + score + "\"" + (ended ? "" : " in a running game"));
  }
  const int chosen = game.ChosenColumn;
  if ((chosen < 0 || chosen >= rules::ColumnCount) && chosen != rules::NoColumn) {
    broken.push_back("ChosenColumn is " + std::to_string(chosen));
  }
  for (int s = 0; s < rules::SegmentCount; ++s) {
    if (form.Controls.Segments[static_cast<std::size_t>(s)]->Visible != SegmentShown(s, tick)) {
      broken.push_back("at TickCount " + std::to_string(tick) + " segment " + std::to_string(s) +
                       (SegmentShown(s, tick) ? " is hidden" : " is shown"));
    }
  }
  if (!IsFlag(game.ColumnChosen) || !IsFlag(game.TurnApplied) || !IsFlag(game.Paused)) {
    broken.push_back("a flag holds neither 0 nor 1");
  }
  return broken;
}

}  // namespace abuse
