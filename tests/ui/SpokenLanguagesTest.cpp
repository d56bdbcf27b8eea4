// The words a screen reader is given in each language the game has a catalogue for, over a game
// from the first click to an "End": each a whole sentence of that language.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/Application.h"
#include "kit/Program.h"
#include "kit/Random.h"
#include "tests/support/VirtualPlatform.h"
#include "ui/Quandrela.h"

namespace {

using Lines = std::vector<std::string>;

constexpr rules::CellCode PlusOne = 0, PlusFive = 2, T = 9, End = 14;

struct Spoken {
  const char* language;
  Lines words;
};

// A click that scores, a move, a turn, Pause, Continue, and a move onto an "End".
const Spoken Languages[] = {
    {"de",
     {"Spalte 3, +5, Punkte 1005", "Spalte 4, +1, Punkte 1006", "T, Punkte 1506", "Pause", "Weiter",
      "Spalte 5, End"}},
    {"fr",
     {"Colonne 3, +5, score 1005", "Colonne 4, +1, score 1006", "T, score 1506", "Pause",
      "Reprendre", "Colonne 5, End"}},
    {"es",
     {"Columna 3, +5, puntos 1005", "Columna 4, +1, puntos 1006", "T, puntos 1506", "Pausa",
      "Continuar", "Columna 5, End"}},
    {"pt_BR",
     {"Coluna 3, +5, pontos 1005", "Coluna 4, +1, pontos 1006", "T, pontos 1506", "Pausa",
      "Continuar", "Coluna 5, End"}},
    {"it",
     {"Colonna 3, +5, punteggio 1005", "Colonna 4, +1, punteggio 1006", "T, punteggio 1506",
      "Pausa", "Riprendi", "Colonna 5, End"}},
    {"pl",
     {"Kolumna 3, +5, wynik 1005", "Kolumna 4, +1, wynik 1006", "T, wynik 1506", "Pauza", "Wznów",
      "Kolumna 5, End"}},
    // Without a catalogue, and with a broken one, the words as written.
    {"",
     {"Column 3, +5, score 1005", "Column 4, +1, score 1006", "T, score 1506", "Pause", "Continue",
      "Column 5, End"}},
    {"broken",
     {"Column 3, +5, score 1005", "Column 4, +1, score 1006", "T, score 1506", "Pause", "Continue",
      "Column 5, End"}},
};

std::string CompiledCatalogue(const std::string& language) {
  if (language.empty()) return {};
  if (language == "broken") return std::string("\xde\x12\x04\x95\0\0\0\0\x09\0\0\0", 12);
  std::ifstream file(QUANDRELA_LOCALE "/" + language + "/LC_MESSAGES/quandrela.mo",
                     std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class SpokenLanguages : public ::testing::TestWithParam<Spoken> {
 protected:
  SpokenLanguages() {
    platform.screenReader = true;
    platform.catalogue = CompiledCatalogue(GetParam().language);
    kit::UseFixedSeed(1234);
    kit::TheProgram.Start();
  }
  ~SpokenLanguages() override { kit::UseFixedSeed(std::nullopt); }

  void PlaceBottom(int column, rules::CellCode code) {
    Form1->Game.Board[column][0] = code;
    Form1->Game.CellIndex = 0;
    Form1->RenderBoard();
  }

  testing_support::VirtualPlatform platform;
  kit::TApplication application{platform};
};

TEST_P(SpokenLanguages, AGameIsHeardInTheCataloguesLanguage) {
  if (*GetParam().language && GetParam().language != std::string("broken")) {
    ASSERT_FALSE(platform.catalogue.empty()) << "no catalogue for " << GetParam().language;
  }
  for (int c = 0; c < rules::ColumnCount; ++c) PlaceBottom(c, PlusOne);
  PlaceBottom(3, PlusFive);
  Form1->Game.Board[4][1] = T;  // brought down by the turn into the chosen column
  Form1->StaticText10->Click();
  Form1->KeyDown(kit::vk::Right, 0);
  platform.AdvanceMs(3700);
  Form1->StaticText60->Click();
  Form1->StaticText61->Click();
  PlaceBottom(5, End);
  Form1->KeyDown(kit::vk::Right, 0);
  EXPECT_EQ(platform.announced, GetParam().words);
  EXPECT_TRUE(application.Terminated());
}

INSTANTIATE_TEST_SUITE_P(Catalogues, SpokenLanguages, ::testing::ValuesIn(Languages),
                         [](const auto& info) {
                           const std::string name = info.param.language;
                           return name.empty() ? std::string("none") : name;
                         });

}  // namespace
