#include "kit/Random.h"

#include <chrono>
#include <random>

namespace kit {
namespace {

struct Source {
  std::mt19937_64 engine;
  std::optional<std::uint64_t> fixedSeed;
  std::uint64_t seedings = 0;
};

Source& TheSource() {
  static Source source;
  return source;
}

// splitmix64: spreads neighbouring inputs far apart.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

void Randomize() {
  Source& s = TheSource();
  ++s.seedings;
  std::uint64_t base = s.fixedSeed ? *s.fixedSeed
                                   : static_cast<std::uint64_t>(
                                         std::chrono::high_resolution_clock::now()
                                             .time_since_epoch()
                                             .count());
  // The count of seedings keeps two seeds apart when the clock has not moved between them.
  s.engine.seed(Mix(base ^ Mix(s.seedings)));
}

int Random(int range) {
  std::uniform_int_distribution<int> draw(0, range - 1);
  return draw(TheSource().engine);
}

void UseFixedSeed(std::optional<std::uint64_t> seed) {
  Source& s = TheSource();
  s.fixedSeed = seed;
  s.seedings = 0;
}

}  // namespace kit
