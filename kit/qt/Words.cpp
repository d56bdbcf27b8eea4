/*
 * Turns the environment's locale variables into a list of wanted languages, then tries catalogue
 * files on disk, name by name, until one opens. Both functions read afresh at each call and keep
 * nothing.
 */
#include "kit/qt/Words.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "kit/Languages.h"

namespace kit::qt {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::vector<std::string> PlayersLanguages() {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable set to nothing counts as unset, so an empty LC_ALL still lets LANG decide.
    if (locale = Variable(name); !locale.empty()) break;
  }
  std::vector<std::string> languages;
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) {
    return languages;
  }
  std::istringstream wanted(Variable("LANGUAGE"));
  for (std::string language; std::getline(wanted, language, ':');) {
    if (!language.empty()) languages.push_back(language);
  }
  if (languages.empty()) languages.push_back(locale);
  return languages;
}

std::string CatalogueFor(const std::string& domain, const std::vector<std::string>& folders) {
  // Names are the outer loop, so a better language in the last folder beats a lesser one in the
  // first.
  for (const std::string& name : CatalogueNames(PlayersLanguages())) {
    for (const std::string& folder : folders) {
      std::ifstream file(folder + "/" + name + "/LC_MESSAGES/" + domain + ".mo", std::ios::binary);
      if (file) return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
  }
  return {};
}

}  // namespace kit::qt
