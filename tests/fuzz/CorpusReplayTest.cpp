// Every input of the fuzzer's corpus, played again in every build: what the fuzzer found once
// stays found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/abuse/RandomPlayer.h"

namespace {

TEST(FuzzCorpus, EveryInputPlaysWithEveryRuleHolding) {
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(QUANDRELA_FUZZ_CORPUS)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    abuse::ByteChoices choices(bytes.data(), bytes.size());
    abuse::RandomPlayer player(choices, choices.Below(65536));
    while (!choices.Exhausted() && player.Broken().empty()) player.Play();
    EXPECT_TRUE(player.Broken().empty())
        << entry.path().filename() << ": " << player.Broken().front();
    ++inputs;
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
