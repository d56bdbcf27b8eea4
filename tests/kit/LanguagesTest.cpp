// The catalogues a player's languages ask for, as a browser, Windows or a locale names them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Languages.h"

namespace {

struct Asked {
  std::vector<std::string> languages;
  std::vector<std::string> names;
};

const Asked Cases[] = {
    {{"fr-CA", "de"}, {"fr_CA", "fr", "de"}},
    {{"pt-BR"}, {"pt_BR", "pt"}},
    {{"de_DE.UTF-8@euro"}, {"de_DE@euro", "de_DE", "de@euro", "de"}},
    {{"de-AT", "de-DE", "de"}, {"de_AT", "de", "de_DE"}},
    // English is the program's own words: nothing after it is asked for.
    {{"en-US", "fr"}, {}},
    {{"pl", "en", "fr"}, {"pl"}},
    {{"", ".UTF-8", "it"}, {"it"}},
    {{}, {}},
};

TEST(CatalogueNames, AskForEachLanguageMostParticularFirstUpToEnglish) {
  for (const Asked& asked : Cases) {
    std::string languages;
    for (const std::string& language : asked.languages) languages += language + " ";
    EXPECT_EQ(kit::CatalogueNames(asked.languages), asked.names) << languages;
  }
}

}  // namespace
