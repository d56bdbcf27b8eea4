#pragma once

#include <cstdint>

namespace kit {

// Keys reach a form as Windows virtual-key codes.
using TKey = std::uint16_t;

constexpr TKey VK_LEFT = 37;
constexpr TKey VK_RIGHT = 39;

enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

}  // namespace kit
