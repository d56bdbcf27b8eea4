#pragma once

#include <cstdint>
#include <limits>

namespace rules {

// Numbers the game keeps as text stop at the ends of a 32-bit integer instead of overflowing,
// so the text always reads back.
constexpr std::int32_t ClampedAdd(std::int32_t value, std::int32_t amount) {
  std::int64_t sum = std::int64_t{value} + amount;
  if (sum > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace rules
