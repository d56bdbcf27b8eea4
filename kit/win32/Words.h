#pragma once

#include <string>
#include <string_view>

namespace kit::win32 {

// The bytes of one of the program's resources; empty where it has none.
std::string_view Resource(const wchar_t* name, const wchar_t* type);

// The catalogue the program carries for the first of the player's interface languages that it
// has one for; empty for the words as written.
std::string CarriedCatalogue();

}  // namespace kit::win32
