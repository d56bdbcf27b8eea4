// libFuzzer over the soak's events: the input's bytes make every decision of the random player,
// so each input is one reproducible sequence of games. A broken rule stops the fuzzer with the
// event that showed it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/abuse/RandomPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  abuse::ByteChoices choices(data, size);
  abuse::RandomPlayer player(choices, choices.Below(65536));
  while (!choices.Exhausted()) {
    player.Play();
    if (!player.Broken().empty()) {
      for (const std::string& line : player.Broken()) std::fprintf(stderr, "%s\n", line.c_str());
      std::abort();
    }
  }
  return 0;
}
