#pragma once

#include <string>
#include <vector>

namespace kit::qt {

// The languages the player asks for, best first, as gettext reads them from the environment:
// LANGUAGE's list, or the locale (LC_ALL, LC_MESSAGES or LANG, the first one set) without one;
// none where the locale is C or POSIX.
std::vector<std::string> PlayersLanguages();

// The compiled catalogue of domain in the first of those languages that has one, under one of
// the folders (each holding LANG/LC_MESSAGES/DOMAIN.mo); empty for none.
std::string CatalogueFor(const std::string& domain, const std::vector<std::string>& folders);

}  // namespace kit::qt
