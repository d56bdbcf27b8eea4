#pragma once

#include <cstdint>
#include <optional>

namespace kit {

// Keys reach a form as Windows virtual-key codes.
using TKey = std::uint16_t;

constexpr TKey VK_LEFT = 37;
constexpr TKey VK_RIGHT = 39;

// The key of a US layout that types c, shifted or not: its letter, digit or punctuation key;
// nullopt for a character that no key of it types.
std::optional<TKey> KeyOfCharacter(char c);
// The key of the keypad that types c: a digit or an operator.
std::optional<TKey> KeypadKeyOfCharacter(char c);

enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

}  // namespace kit
