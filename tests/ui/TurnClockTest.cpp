// The turn clock in virtual time: nine ticks a turn, the bar, the scroll, the levels, pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/GameFixture.h"

namespace {

using testing_support::GameFixture;

// Segments visible, left to right, for each count of ticks into the turn.
std::vector<bool> BarFor(int tickCount) {
  std::vector<bool> bar(7, true);
  if (tickCount >= 1 && tickCount <= 6) {
    for (int i = 7 - tickCount; i < 7; ++i) bar[static_cast<std::size_t>(i)] = false;
  }
  return bar;
}

class TurnClockTest : public GameFixture {
 protected:
  TurnClockTest() {
    for (int c = 0; c < rules::ColumnCount; ++c) {
      if (game().Board[c][0] == 14) PlaceBottom(c, 0);  // the first click must not end the game
    }
  }

  // Advances to `ms` after the start of the test, one millisecond at a time, noting when the
  // tick count changes.
  std::vector<long long> TickTimesUntil(long long ms) {
    std::vector<long long> times;
    while (elapsed_ < ms) {
      int before = game().TickCount;
      Wait(1);
      if (game().TickCount != before) times.push_back(elapsed_);
    }
    return times;
  }
  // Advances in steps short enough to keep an "End" from reaching the chosen column, which
  // would end the game these tests watch.
  void Wait(long long ms) {
    while (ms > 0) {
      long long step = std::min(ms, 100LL);
      int chosen = game().ChosenColumn;
      if (chosen >= 0 && chosen < rules::ColumnCount && game().Board[chosen][1] == 14) {
        game().Board[chosen][1] = 0;
      }
      AdvanceMs(step);
      elapsed_ += step;
      ms -= step;
    }
  }
  std::vector<std::vector<rules::CellCode>> Rows() {
    std::vector<std::vector<rules::CellCode>> rows;
    for (int r = 0; r < rules::RowCount; ++r) {
      std::vector<rules::CellCode> row;
      for (int c = 0; c < rules::ColumnCount; ++c) row.push_back(game().Board[c][r]);
      rows.push_back(row);
    }
    return rows;
  }
  void PauseAt(int tickCount) {
    for (int i = 0; i < 200 && game().TickCount != tickCount; ++i) Wait(50);
    ASSERT_EQ(game().TickCount, tickCount);
    Form1->StaticText60->Click();
  }

  long long elapsed_ = 0;
};

TEST_F(TurnClockTest, ATurnEmptiesTheBarFromTheRightThenScrollsAt3700) {
  Form1->StaticText10->Click();
  struct Step {
    long long at;
    int tickCount;
    int interval;
  };
  const std::vector<Step> timeline = {{500, 1, 500},  {1000, 2, 500}, {1500, 3, 500},
                                      {2000, 4, 500}, {2500, 5, 500}, {3000, 6, 500},
                                      {3500, 7, 100}, {3600, 8, 100}, {3700, 0, 500}};
  for (const Step& step : timeline) {
    Wait(step.at - 1 - elapsed_);
    EXPECT_EQ(game().TickCount, (step.tickCount + 8) % 9) << "just before " << step.at;
    Wait(1);
    EXPECT_EQ(game().TickCount, step.tickCount) << step.at;
    EXPECT_EQ(Form1->Timer1->Interval, step.interval) << step.at;
    EXPECT_EQ(Bar(), BarFor(step.tickCount)) << step.at;
  }
  EXPECT_EQ(Levels(), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
}

TEST_F(TurnClockTest, TurnsFollowEach3700MsWithoutDrift) {
  Form1->StaticText10->Click();
  std::vector<long long> scrolls;
  for (int turn = 0; turn < 5; ++turn) {
    const std::string level = Levels()[0];
    for (int ms = 0; ms < 4000 && Levels()[0] == level; ++ms) Wait(1);
    scrolls.push_back(elapsed_);
  }
  EXPECT_EQ(scrolls, (std::vector<long long>{3700, 7400, 11100, 14800, 18500}));
}

TEST_F(TurnClockTest, AScrollMovesTheBoardDownRepaintsAndHighlightsTheChosenCell) {
  Form1->StaticText11->Click();
  const auto before = Rows();
  Wait(3700);
  const auto after = Rows();
  for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(after[r], before[r + 1]);
  EXPECT_EQ(after[4], after[5]);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 8; ++c) {
      const kit::TStaticText* cell = Form1->CellLabels[static_cast<std::size_t>(8 * r + c)];
      const rules::CellCodeRow* row = rules::FindCellCode(game().Board[c][r]);
      EXPECT_EQ(cell->Caption.Get(), row->Caption);
      EXPECT_EQ(cell->Color, r == 0 && c == 4 ? rules::HighlightColor : row->Background);
    }
  }
  EXPECT_EQ(game().AppliedCode, game().Board[4][0]);
}

TEST_F(TurnClockTest, TurnsBeforeAnyChoiceApplyTheLastCodeAgainAndShow100) {
  Form1->StaticText60->Click();  // Pause with the clock off only notes it
  EXPECT_EQ(game().Paused, 1);
  EXPECT_FALSE(Form1->Timer1->Enabled);
  Form1->StaticText61->Click();  // Continue starts the clock
  Wait(3700 * 2);
  EXPECT_EQ(Score(), "1002") << "AppliedCode 0 is \"+1\"";
  EXPECT_EQ(Title(), "100");
  for (int k = 0; k < 8; ++k) EXPECT_NE(Bottom(k)->Color, rules::HighlightColor);
}

TEST_F(TurnClockTest, PauseAtTickThreeFreezesTheTurnAndContinueResumesIt) {
  Form1->StaticText10->Click();
  PauseAt(3);
  const auto rows = Rows();
  Wait(20000);
  EXPECT_EQ(game().TickCount, 3);
  EXPECT_EQ(Bar(), BarFor(3));
  EXPECT_EQ(Rows(), rows);
  const long long resumed = elapsed_;
  Form1->StaticText61->Click();
  std::vector<long long> after;
  for (long long t : TickTimesUntil(resumed + 2300)) after.push_back(t - resumed);
  EXPECT_EQ(after, (std::vector<long long>{500, 1000, 1500, 2000, 2100, 2200}));
}

TEST_F(TurnClockTest, PauseAtTickSevenOrEightKeepsTheShortInterval) {
  for (int tick : {7, 8}) {
    SCOPED_TRACE(tick);
    Form1->StaticText10->Click();
    PauseAt(tick);
    Wait(1000);
    const long long resumed = elapsed_;
    Form1->StaticText61->Click();
    std::vector<long long> after;
    for (long long t : TickTimesUntil(resumed + 250)) after.push_back(t - resumed);
    EXPECT_EQ(after,
              tick == 7 ? (std::vector<long long>{100, 200}) : (std::vector<long long>{100}));
  }
}

TEST_F(TurnClockTest, ASecondPauseAndAContinueWithoutPauseChangeNothing) {
  Form1->StaticText10->Click();
  Form1->StaticText61->Click();
  EXPECT_TRUE(Form1->Timer1->Enabled);
  EXPECT_EQ(game().Paused, 0);
  Form1->StaticText60->Click();
  Form1->StaticText60->Click();
  EXPECT_FALSE(Form1->Timer1->Enabled);
  EXPECT_EQ(game().Paused, 1);
}

TEST_F(TurnClockTest, AnArrowDuringAPauseRestartsTheClockAndPauseThenDoesNothing) {
  Form1->StaticText10->Click();
  PauseAt(2);
  Wait(777);
  const long long moved = elapsed_;
  Key(kit::vk::Left);
  Form1->StaticText60->Click();
  EXPECT_EQ(game().Paused, 1);
  EXPECT_TRUE(Form1->Timer1->Enabled);
  auto ticks = TickTimesUntil(moved + 600);
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks[0] - moved, 500);
}

TEST_F(TurnClockTest, InputWhileTheClockRunsNeverDelaysTheNextTick) {
  Form1->StaticText10->Click();
  Wait(250);
  Form1->StaticText12->Click();
  Key(kit::vk::Right);
  Form1->StaticText6->Click();
  Wait(100);
  Key(kit::vk::Left);
  EXPECT_EQ(TickTimesUntil(1100), (std::vector<long long>{500, 1000}));
}

TEST_F(TurnClockTest, TheBottomLevelLabelAdvancesARowAtOnceAndTheCountdownGoesOn) {
  Form1->StaticText10->Click();
  PauseAt(4);
  Form1->StaticText61->Click();
  game().Board[3][1] = 10;  // "P" arrives at the bottom of the chosen column
  const auto before = Rows();
  const std::string score = Score();
  Form1->StaticText6->Click();
  EXPECT_EQ(Rows()[0], before[1]);
  EXPECT_EQ(Levels(), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
  EXPECT_EQ(std::stoi(Score()), std::stoi(score) + 100);
  EXPECT_EQ(game().TickCount, 4);
  EXPECT_EQ(Bar(), BarFor(4));
  Wait(3700);
  EXPECT_EQ(Levels(), (std::vector<std::string>{"3", "4", "5", "6", "7"}))
      << "tick 9 still scrolls";
}

TEST_F(TurnClockTest, TheBottomLevelLabelBeforeAnyChoiceScrollsAndStartsTheClock) {
  Form1->StaticText6->Click();
  EXPECT_EQ(Levels(), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
  EXPECT_TRUE(Form1->Timer1->Enabled);
  EXPECT_EQ(Title(), "100");
}

TEST_F(TurnClockTest, AfterNScrollsTheLevelsReadNPlusOneToNPlusFive) {
  Form1->StaticText6->Click();
  Form1->StaticText6->Click();
  Wait(3700 * 3);
  Form1->StaticText6->Click();
  EXPECT_EQ(Levels(), (std::vector<std::string>{"7", "8", "9", "10", "11"}));
}

TEST_F(TurnClockTest, ATurnThatAppliesEndStillRaisesTheLevelsOnce) {
  Form1->StaticText9->Click();
  game().Board[2][1] = 14;
  AdvanceMs(3700);
  EXPECT_EQ(Score(), "End");
  EXPECT_TRUE(kit::Application->Terminated());
  EXPECT_EQ(Levels(), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
  EXPECT_EQ(game().TickCount, 0);
  EXPECT_EQ(Form1->Timer1->Interval, 500);
  AdvanceMs(10000);
  EXPECT_EQ(Levels()[0], "2");
}

}  // namespace
