// The virtual-key code of the key that types a character, on a US layout and on the keypad.
#include <gtest/gtest.h>

#include "kit/KeyCodes.h"

namespace {

struct Typed {
  char c;
  std::optional<kit::TKey> key, onKeypad;
};

// On the keypad, a character that it has no key for comes from its main key.
// clang-format off
const Typed Characters[] = {
    {'a', 65, 65},    {'Z', 90, 90},    {' ', 32, 32},    {'0', 48, 96},
    {'9', 57, 105},   {')', 48, 48},    {'!', 49, 49},    {'*', 56, 106},
    {'+', 187, 107},  {'-', 189, 109},  {'.', 190, 110},  {',', 188, 110},
    {'/', 191, 111},  {';', 186, 186},  {'~', 192, 192},  {'|', 220, 220},
    {'"', 222, 222},  {'\t', std::nullopt, std::nullopt}, {'\0', std::nullopt, std::nullopt},
};
// clang-format on

TEST(KeyCodes, EachCharacterComesFromItsKey) {
  for (const Typed& t : Characters) {
    EXPECT_EQ(kit::KeyOfTypedCharacter(t.c, false), t.key) << "'" << t.c << "'";
    EXPECT_EQ(kit::KeyOfTypedCharacter(t.c, true), t.onKeypad) << "'" << t.c << "' on the keypad";
  }
}

}  // namespace
