#pragma once

#include <optional>
#include <string_view>

#include "kit/KeyCodes.h"

namespace kit::web {

// A key by the browser's name for it (KeyboardEvent.key): the character it types, or the name of
// one that types none. rightHand tells the right one of a pair, where the codes tell them apart;
// keypad, a key of the keypad. nullopt for a key the game has no code for.
std::optional<TKey> KeyOfName(std::string_view name, bool rightHand, bool keypad);

}  // namespace kit::web
