#include "kit/Random.h"

#include <array>
#include <bit>
#include <chrono>
#include <ctime>

namespace kit {
namespace {

// splitmix64: spreads neighbouring inputs far apart.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// xoshiro256**: the board is seeded afresh at every refill, and this engine's four words seed
// in a few instructions where a Mersenne twister fills 312.
class Engine {
 public:
  using result_type = std::uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }

  Engine() { seed(0); }

  // The words are splitmix64's sequence from seed, as the engine's authors advise.
  void seed(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
      word = Mix(seed);
      seed += 0x9E3779B97F4A7C15ull;
    }
  }

  result_type operator()() {
    const result_type result = std::rotl(state_[1] * 5, 7) * 9;
    const result_type t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
  }

 private:
  std::array<std::uint64_t, 4> state_;
};

struct Source {
  Engine engine;
  std::optional<std::uint64_t> fixedSeed;
  std::uint64_t seedings = 0;
};

Source& TheSource() {
  static Source source;
  return source;
}

}  // namespace

void Randomize() {
  Source& s = TheSource();
  ++s.seedings;
  std::uint64_t base = 0;
  if (s.fixedSeed) {
    base = *s.fixedSeed;
  } else {
#ifdef TIME_UTC
    // The C clock, not a std::chrono one, whose failure would throw: in the browser's build that
    // links the whole of the error messages and printf only for a clock that cannot fail there.
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    base = static_cast<std::uint64_t>(now.tv_sec) * 1000000000u +
           static_cast<std::uint64_t>(now.tv_nsec);
#else  // a C library without C11's clock, as Windows' older one
    base = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
#endif
  }
  // The count of seedings keeps two seeds apart when the clock has not moved between them.
  s.engine.seed(Mix(base ^ Mix(s.seedings)));
}

// Lemire's multiply-and-reject, as GCC's library draws from a 64-bit engine. Written out, so that
// a seed deals the same boards with every standard library, the browser's included.
int Random(int range) {
  __extension__ using Wide = unsigned __int128;
  Engine& engine = TheSource().engine;
  const std::uint64_t span = static_cast<std::uint64_t>(range);
  Wide product = Wide{engine()} * span;
  if (static_cast<std::uint64_t>(product) < span) {
    const std::uint64_t threshold = -span % span;
    while (static_cast<std::uint64_t>(product) < threshold) product = Wide{engine()} * span;
  }
  return static_cast<int>(product >> 64);
}

void UseFixedSeed(std::optional<std::uint64_t> seed) {
  Source& s = TheSource();
  s.fixedSeed = seed;
  s.seedings = 0;
}

std::optional<std::uint64_t> SeedFrom(std::string_view text) {
  if (text.empty() || text.size() > 15) return std::nullopt;
  std::uint64_t seed = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    seed = seed * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  return seed;
}

}  // namespace kit
