#include "kit/qt/PlayersLanguage.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kit::qt {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// "de_DE.UTF-8@euro" as "de_DE@euro", "de_DE", "de@euro" and "de".
void AddNames(std::string locale, std::vector<std::string>& names) {
  std::string modifier;
  if (const auto at = locale.find('@'); at != std::string::npos) {
    modifier = locale.substr(at);
    locale.erase(at);
  }
  if (const auto dot = locale.find('.'); dot != std::string::npos) locale.erase(dot);
  if (locale.empty()) return;
  const std::string language = locale.substr(0, locale.find('_'));
  for (const std::string& name : {locale + modifier, locale, language + modifier, language}) {
    bool known = false;
    for (const std::string& n : names) known = known || n == name;
    if (!known) names.push_back(name);
  }
}

}  // namespace

std::vector<std::string> PlayersLanguages() {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (locale = Variable(name); !locale.empty()) break;
  }
  std::vector<std::string> names;
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) {
    return names;
  }
  std::istringstream wanted(Variable("LANGUAGE"));
  for (std::string language; std::getline(wanted, language, ':');) AddNames(language, names);
  if (names.empty()) AddNames(locale, names);
  return names;
}

std::string CatalogueFor(const std::string& domain, const std::vector<std::string>& folders) {
  for (const std::string& language : PlayersLanguages()) {
    if (language == "en" || language.rfind("en_", 0) == 0) return {};  // the words as written
    for (const std::string& folder : folders) {
      std::ifstream file(folder + "/" + language + "/LC_MESSAGES/" + domain + ".mo",
                         std::ios::binary);
      if (file) return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
  }
  return {};
}

}  // namespace kit::qt
