#include "kit/KeyCodes.h"

#include <string_view>
#include <utility>

namespace kit {
namespace {

std::optional<TKey> MainKeyOf(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<TKey>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return static_cast<TKey>(c);
  constexpr std::string_view ShiftedDigits = ")!@#$%^&*(";  // over 0 to 9
  if (auto digit = ShiftedDigits.find(c); digit != std::string_view::npos) {
    return static_cast<TKey>('0' + digit);
  }
  // clang-format off
  constexpr std::pair<std::string_view, TKey> Punctuation[] = {
      {";:", 0xBA}, {"=+", 0xBB}, {",<", 0xBC}, {"-_", 0xBD}, {".>", 0xBE}, {"/?", 0xBF},
      {"`~", 0xC0}, {"[{", 0xDB}, {"\\|", 0xDC}, {"]}", 0xDD}, {"'\"", 0xDE}};
  // clang-format on
  for (const auto& [characters, key] : Punctuation) {
    if (characters.find(c) != std::string_view::npos) return key;
  }
  return std::nullopt;
}

std::optional<TKey> KeypadKeyOf(char c) {
  if (c >= '0' && c <= '9') return static_cast<TKey>(0x60 + (c - '0'));
  switch (c) {
    case '*':
      return 0x6A;
    case '+':
      return 0x6B;
    case '-':
      return 0x6D;
    case '.':
    case ',':
      return 0x6E;
    case '/':
      return 0x6F;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<TKey> KeyOfTypedCharacter(char c, bool onKeypad) {
  if (onKeypad) {
    if (auto key = KeypadKeyOf(c)) return key;
  }
  return MainKeyOf(c);
}

}  // namespace kit
