#pragma once

#include <string>
#include <vector>

namespace kit {

// The names a catalogue of the player's languages may have, best first, up to the first English
// one, whose words are the program's own. Each language as a browser or Windows gives it
// ("pt-BR") or as a locale names it ("pt_BR.UTF-8@euro"), most particular first: "pt_BR", then
// "pt".
std::vector<std::string> CatalogueNames(const std::vector<std::string>& languages);

}  // namespace kit
