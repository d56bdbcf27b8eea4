// The short wait, as the program ends, for a screen reader to take the last words, in virtual time.
#include <gtest/gtest.h>

#include "kit/LastWords.h"
#include "tests/support/VirtualPlatform.h"

namespace {

using Progress = kit::LastWords::Progress;

// How long from now the loop ends, to the millisecond; -1: not within 5 s.
long long MsUntilTheLoopEnds(testing_support::VirtualPlatform& platform) {
  for (long long ms = 0; ms <= 5000; ++ms) {
    if (platform.quitRequests > 0) return ms;
    platform.AdvanceMs(1);
  }
  return -1;
}

class LastWordsTest : public ::testing::Test {
 protected:
  testing_support::VirtualPlatform platform;
  kit::LastWords words{platform};
};

TEST_F(LastWordsTest, NothingToldEndsTheLoopAtOnce) {
  words.EndLoop();
  EXPECT_EQ(platform.endingsShown, 1);
  EXPECT_EQ(platform.quitRequests, 1);
}

// A front end that outlives the program shows the ending as soon as it comes, before the wait.
TEST_F(LastWordsTest, TheEndingIsToldOnceAsTheWaitStarts) {
  words.Told();
  words.EndLoop();
  words.EndLoop();
  EXPECT_EQ(platform.endingsShown, 1);
  EXPECT_EQ(platform.quitRequests, 0);
  EXPECT_EQ(MsUntilTheLoopEnds(platform), 300);
  EXPECT_EQ(platform.endingsShown, 1);
}

TEST_F(LastWordsTest, EachStepOfTheScreenReaderGivesItAWhileMore) {
  struct Case {
    std::vector<Progress> reached;  // as the end is asked for
    long long endsAfterMs;
  };
  for (const Case& c : std::vector<Case>{
           {{}, 300},                                     // told, never received
           {{Progress::Received}, 2000},                  // received, still queued
           {{Progress::Received, Progress::Heard}, 100},  // its words made
           {{Progress::Heard}, 100},
       }) {
    testing_support::VirtualPlatform fresh;
    kit::LastWords last{fresh};
    last.Told();
    last.EndLoop();
    for (Progress p : c.reached) last.Reached(p);
    EXPECT_EQ(MsUntilTheLoopEnds(fresh), c.endsAfterMs) << c.reached.size() << " steps";
  }
}

TEST_F(LastWordsTest, AScreenReaderThatKeepsAskingIsWaitedForButNotForever) {
  words.Told();
  words.EndLoop();
  platform.AdvanceMs(250);
  words.Asked();  // 300 ms more from here
  platform.AdvanceMs(299);
  EXPECT_EQ(platform.quitRequests, 0);
  for (int i = 0; i < 48; ++i) {  // to 2,949 ms after the end was asked for
    words.Asked();
    platform.AdvanceMs(50);
  }
  EXPECT_EQ(platform.quitRequests, 0);
  words.Asked();
  EXPECT_EQ(MsUntilTheLoopEnds(platform), 51) << "three seconds at most";
}

TEST_F(LastWordsTest, ProgressBeforeTheEndCountsOnceTheEndComes) {
  words.Told();
  words.Reached(Progress::Heard);
  words.EndLoop();
  EXPECT_EQ(platform.quitRequests, 1) << "heard already: nothing to wait for";
  words.Asked();
  platform.AdvanceMs(5000);
  EXPECT_EQ(platform.quitRequests, 1);
}

}  // namespace
