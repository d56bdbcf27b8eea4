// The virtual-key code of the key that types a character, on a US layout and on the keypad.
#include "kit/KeyCodes.h"

#include <gtest/gtest.h>

namespace {

struct Typed {
  char c;
  std::optional<kit::TKey> key, keypad;
};

const Typed Characters[] = {
    {'a', 65, std::nullopt},  {'Z', 90, std::nullopt},  {' ', 32, std::nullopt},
    {'0', 48, 96},            {'9', 57, 105},           {')', 48, std::nullopt},
    {'!', 49, std::nullopt},  {'*', 56, 106},           {'+', 187, 107},
    {'-', 189, 109},          {'.', 190, 110},          {',', 188, 110},
    {'/', 191, 111},          {';', 186, std::nullopt}, {'~', 192, std::nullopt},
    {'|', 220, std::nullopt}, {'"', 222, std::nullopt}, {'\t', std::nullopt, std::nullopt},
    {'\0', std::nullopt, std::nullopt},
};

TEST(KeyCodes, EachCharacterComesFromItsKey) {
  for (const Typed& t : Characters) {
    EXPECT_EQ(kit::KeyOfCharacter(t.c), t.key) << "'" << t.c << "'";
    EXPECT_EQ(kit::KeypadKeyOfCharacter(t.c), t.keypad) << "'" << t.c << "' on the keypad";
  }
}

}  // namespace
