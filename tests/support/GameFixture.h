#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/Application.h"
#include "kit/Program.h"
#include "kit/Random.h"
#include "tests/support/VirtualPlatform.h"
#include "ui/Quandrela.h"
#include "ui/Unit2.h"

namespace testing_support {

// The whole program started as its entry starts it, on a virtual window system, with a fixed
// random seed: Form1 shown, the game dealt, the clock off.
class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    kit::UseFixedSeed(Seed());
    kit::TheProgram.Start();
  }
  ~GameFixture() override { kit::UseFixedSeed(std::nullopt); }

  virtual std::uint64_t Seed() const { return 1234; }

  rules::Game& game() { return Form1->Game; }
  kit::TStaticText* Bottom(int column) {
    return Form1->CellLabels[static_cast<std::size_t>(column)];
  }
  std::string Title() { return Form1->Caption; }
  std::string Score() { return Form1->StaticText48->Caption; }
  void Key(kit::TKey key) { Form1->KeyDown(key, 0); }
  void AdvanceMs(long long ms) { platform.AdvanceMs(ms); }
  // Which of the seven segments are visible, left to right.
  std::vector<bool> Bar() {
    std::vector<bool> visible;
    for (kit::TStaticText* s : Form1->Controls.Segments) visible.push_back(s->Visible);
    return visible;
  }
  std::vector<std::string> Levels() {
    std::vector<std::string> captions;
    for (kit::TStaticText* l : Form1->Controls.Levels) captions.push_back(l->Caption);
    return captions;
  }
  // Puts a code at the bottom of a column and shows it, as a deal could have.
  void PlaceBottom(int column, rules::CellCode code) {
    game().Board[column][0] = code;
    game().CellIndex = 0;
    Form1->RenderBoard();
  }

  VirtualPlatform platform;
  kit::TApplication application{platform};
};

}  // namespace testing_support
