// 20,000 random events against the whole game from each seed, in virtual time, with what must
// always hold checked after every event.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/abuse/RandomPlayer.h"

namespace {

constexpr long EventsPerSeed = 20'000;

class Soak : public ::testing::TestWithParam<std::uint64_t> {};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST_P(Soak, EveryRuleHoldsAfterEveryEvent) {
  abuse::SeededChoices choices(GetParam());
  abuse::RandomPlayer player(choices, GetParam());
  while (player.Totals().events < EventsPerSeed) {
    player.Play();
    ASSERT_TRUE(player.Broken().empty()) << "seed " << GetParam() << "\n"
                                         << Joined(player.Broken());
  }
  const abuse::RandomPlayer::Tally t = player.Totals();
  RecordProperty("events", std::to_string(t.events));
  std::printf(
      "seed %llu: %ld events, %ld games (End %ld, Exit %ld, close %ld), %ld ticks, %ld scrolls\n",
      static_cast<unsigned long long>(GetParam()), t.events, t.games, t.endedByEnd, t.endedByExit,
      t.endedByClose, t.ticks, t.scrolls);
  // The play reached every way of ending a game and a fresh game after each.
  EXPECT_GT(t.endedByEnd, 0);
  EXPECT_GT(t.endedByExit, 0);
  EXPECT_GT(t.endedByClose, 0);
  const long ended = t.endedByEnd + t.endedByExit + t.endedByClose;
  EXPECT_TRUE(ended == t.games || ended == t.games - 1) << ended << " of " << t.games << " ended";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(1, 2, 3, 20260101));

}  // namespace
