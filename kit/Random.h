#pragma once

#include <cstdint>
#include <optional>

namespace kit {

// The one random source of the program. Randomize seeds it from a high-resolution clock (or,
// in tests, from a fixed seed); every seed differs from the one before, even within a tick of
// the clock.
void Randomize();

// 0 to range - 1, each with equal odds; range must be positive.
int Random(int range);

// nullopt returns to clock seeding.
void UseFixedSeed(std::optional<std::uint64_t> seed);

}  // namespace kit
