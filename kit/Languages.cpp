#include "kit/Languages.h"

#include <algorithm>

namespace kit {

std::vector<std::string> CatalogueNames(const std::vector<std::string>& languages) {
  std::vector<std::string> names;
  auto add = [&names](const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  for (std::string locale : languages) {
    std::replace(locale.begin(), locale.end(), '-', '_');
    std::string modifier;
    if (const auto at = locale.find('@'); at != std::string::npos) {
      modifier = locale.substr(at);
      locale.erase(at);
    }
    if (const auto dot = locale.find('.'); dot != std::string::npos) locale.erase(dot);
    if (locale.empty()) continue;
    const std::string language = locale.substr(0, locale.find('_'));
    if (language == "en") break;
    for (const std::string& name : {locale + modifier, locale, language + modifier, language}) {
      add(name);
    }
  }
  return names;
}

}  // namespace kit
