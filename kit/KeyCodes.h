#pragma once

#include <cstdint>
#include <optional>

namespace kit {

// Keys reach a form as Windows virtual-key codes.
using TKey = std::uint16_t;

// The codes of the keys that type no character, as Windows numbers them, under Windows' own
// names without their VK_ prefix. A key that types a character is found by KeyOfTypedCharacter.
namespace vk {
constexpr TKey Back = 0x08, Tab = 0x09, Clear = 0x0C, Return = 0x0D;
constexpr TKey Shift = 0x10, Control = 0x11, Menu = 0x12, Pause = 0x13, Capital = 0x14;
constexpr TKey Escape = 0x1B;
constexpr TKey Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24;
constexpr TKey Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
constexpr TKey Snapshot = 0x2C, Insert = 0x2D, Delete = 0x2E, Help = 0x2F;
constexpr TKey LWin = 0x5B, RWin = 0x5C, Apps = 0x5D;
constexpr TKey F1 = 0x70;  // F1 to F24 in a row
constexpr TKey NumLock = 0x90, Scroll = 0x91;
}  // namespace vk

// The key that types c, shifted or not: on the keypad, its digit or operator key where it has
// one, else the key of a US layout that types it (letter, digit or punctuation); nullopt for a
// character that no key types.
std::optional<TKey> KeyOfTypedCharacter(char c, bool onKeypad);

enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

// The shift state of the keys held, as every front end reads them.
constexpr TShiftState ShiftStateOf(bool shift, bool alt, bool ctrl) {
  return (shift ? ssShift : 0u) | (alt ? ssAlt : 0u) | (ctrl ? ssCtrl : 0u);
}

}  // namespace kit
