#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kit/Application.h"
#include "kit/Timer.h"
#include "tests/support/VirtualPlatform.h"

namespace {

using namespace std::chrono_literals;

class TimerTest : public ::testing::Test {
 protected:
  TimerTest() {
    timer->Enabled = false;
    timer->Interval = 500;
    timer->OnTimer = [this](kit::TObject*) {
      ticks.push_back(Elapsed());
      if (onTick) onTick();
    };
  }
  long long Elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(platform.Now() - start).count();
  }
  void At(long long ms) { platform.AdvanceMs(ms - Elapsed()); }

  testing_support::VirtualPlatform platform;
  kit::TApplication application{platform};
  std::unique_ptr<kit::TTimer> timer = std::make_unique<kit::TTimer>();
  kit::TimePoint start = platform.Now();
  std::vector<long long> ticks;
  std::function<void()> onTick;
};

TEST_F(TimerTest, TicksAtWholeMultiplesOfTheIntervalWithoutDrift) {
  timer->Enabled = true;
  At(2600);
  EXPECT_EQ(ticks, (std::vector<long long>{500, 1000, 1500, 2000, 2500}));
}

TEST_F(TimerTest, SwitchingOnWhileOnKeepsTheWaitInProgress) {
  timer->Enabled = true;
  At(300);
  timer->Enabled = true;
  At(1100);
  EXPECT_EQ(ticks, (std::vector<long long>{500, 1000}));
}

TEST_F(TimerTest, SwitchingOnWhileOffStartsAWholeInterval) {
  timer->Enabled = true;
  At(300);
  timer->Enabled = false;
  At(400);
  timer->Enabled = true;
  At(1500);
  EXPECT_EQ(ticks, (std::vector<long long>{900, 1400}));
}

TEST_F(TimerTest, SwitchingOffEndsTheWaitAndKeepsTheInterval) {
  timer->Enabled = true;
  At(300);
  timer->Enabled = false;
  At(5000);
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(timer->Interval, 500);
  EXPECT_FALSE(timer->NextTick().has_value()) << "an idle clock keeps no alarm";
}

TEST_F(TimerTest, ANewIntervalWhileOnCountsFromThatMoment) {
  timer->Enabled = true;
  At(300);
  timer->Interval = 100;
  At(650);
  EXPECT_EQ(ticks, (std::vector<long long>{400, 500, 600}));
}

TEST_F(TimerTest, TheSameIntervalChangesNothing) {
  timer->Enabled = true;
  At(300);
  timer->Interval = 500;
  At(1000);
  EXPECT_EQ(ticks, (std::vector<long long>{500, 1000}));
}

TEST_F(TimerTest, ANewIntervalWhileOffOnlyTakesEffectAtSwitchOn) {
  timer->Interval = 100;
  At(1000);
  EXPECT_TRUE(ticks.empty());
  timer->Enabled = true;
  At(1250);
  EXPECT_EQ(ticks, (std::vector<long long>{1100, 1200}));
}

TEST_F(TimerTest, AnIntervalChangedByTheTickCountsFromTheTicksDueTime) {
  onTick = [this] { timer->Interval = ticks.size() % 2 ? 100 : 500; };
  timer->Enabled = true;
  At(1300);
  EXPECT_EQ(ticks, (std::vector<long long>{500, 600, 1100, 1200}));
}

TEST_F(TimerTest, NoTickAfterTerminate) {
  timer->Enabled = true;
  At(600);
  application.Terminate();
  At(3000);
  EXPECT_EQ(ticks, (std::vector<long long>{500}));
}

}  // namespace
