/*
 * Maps a browser key name to a key code in stages: single characters first, then a table of fixed
 * names, then Meta by its side, then the function keys. A name that passes through them all yields
 * nullopt.
 */
#include "kit/web/Keys.h"

#include <utility>

namespace kit::web {

std::optional<TKey> KeyOfName(std::string_view name, bool rightHand, bool keypad) {
  // The size is in bytes, so a character outside ASCII, which takes several in UTF-8, goes on to
  // the named keys and matches none.
  if (name.size() == 1) {
    if (name[0] < ' ' || name[0] > '~') return std::nullopt;
    return KeyOfTypedCharacter(name[0], keypad);
  }
  constexpr std::pair<std::string_view, TKey> Named[] = {
      {"Backspace", vk::Back},  {"Tab", vk::Tab},
      {"Clear", vk::Clear},     {"Enter", vk::Return},
      {"Shift", vk::Shift},     {"Control", vk::Control},
      {"Alt", vk::Menu},        {"AltGraph", vk::Menu},
      {"Pause", vk::Pause},     {"CapsLock", vk::Capital},
      {"Escape", vk::Escape},   {"PageUp", vk::Prior},
      {"PageDown", vk::Next},   {"End", vk::End},
      {"Home", vk::Home},       {"ArrowLeft", vk::Left},
      {"ArrowUp", vk::Up},      {"ArrowRight", vk::Right},
      {"ArrowDown", vk::Down},  {"PrintScreen", vk::Snapshot},
      {"Insert", vk::Insert},   {"Delete", vk::Delete},
      {"Help", vk::Help},       {"ContextMenu", vk::Apps},
      {"NumLock", vk::NumLock}, {"ScrollLock", vk::Scroll},
  };
  for (const auto& [known, key] : Named) {
    if (name == known) return key;
  }
  if (name == "Meta") return rightHand ? vk::RWin : vk::LWin;
  // F1 to F24, without a leading zero.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && name[1] != '0') {
    // "F12" gives 1, then 12, and so vk::F1 + 11; "F25" reaches 25 and falls through to nullopt.
    int number = 0;
    for (const char digit : name.substr(1)) {
      if (digit < '0' || digit > '9') return std::nullopt;
      number = number * 10 + (digit - '0');
    }
    if (number <= 24) return static_cast<TKey>(vk::F1 + number - 1);
  }
  return std::nullopt;
}

}  // namespace kit::web
