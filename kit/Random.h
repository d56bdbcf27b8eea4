#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kit {

// The one random source of the program. Randomize seeds it from a high-resolution clock (or,
// in tests, from a fixed seed); every seed differs from the one before, even within a tick of
// the clock.
void Randomize();

// 0 to range - 1, each with equal odds; range must be positive.
int Random(int range);

// nullopt returns to clock seeding.
void UseFixedSeed(std::optional<std::uint64_t> seed);

// A fixed seed as a player or a test writes it: a whole number of 1 to 15 digits, which every
// front end's numbers hold exactly; nullopt for anything else.
std::optional<std::uint64_t> SeedFrom(std::string_view text);

}  // namespace kit
