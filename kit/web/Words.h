#pragma once

#include <string>
#include <string_view>

namespace kit::web {

// The name of the catalogue the site carries (locale/NAME.mo) for the first of the page's
// languages (navigator.languages, joined by commas) that it has one for; empty for the words as
// written.
std::string SiteCatalogue(std::string_view pageLanguages);

}  // namespace kit::web
