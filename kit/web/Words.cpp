/*
 * Turns the page's languages into catalogue names, in order, and returns the first that the
 * space-separated SITE_CATALOGUES also lists.
 */
#include "kit/web/Words.h"

#include <algorithm>
#include <vector>

#include "kit/Languages.h"

namespace kit::web {
namespace {

// The words of a list, as they stand between its separators.
std::vector<std::string> Split(std::string_view list, char separator) {
  std::vector<std::string> words;
  while (!list.empty()) {
    // With no separator left, find gives npos and min takes the whole rest; an empty word is
    // dropped, so "a,,b" gives a and b.
    const auto end = std::min(list.find(separator), list.size());
    if (end > 0) words.emplace_back(list.substr(0, end));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return words;
}

}  // namespace

std::string SiteCatalogue(std::string_view pageLanguages) {
  const std::vector<std::string> carried = Split(SITE_CATALOGUES, ' ');
  for (const std::string& name : CatalogueNames(Split(pageLanguages, ','))) {
    if (std::find(carried.begin(), carried.end(), name) != carried.end()) return name;
  }
  return {};
}

}  // namespace kit::web
