#pragma once

#include <optional>
#include <string_view>

#include "kit/KeyCodes.h"

namespace kit::web {

// A key that types no character, by the browser's name for it (KeyboardEvent.key); rightHand
// tells the right one of a pair, where the codes tell them apart.
std::optional<TKey> KeyOfName(std::string_view name, bool rightHand);

}  // namespace kit::web
