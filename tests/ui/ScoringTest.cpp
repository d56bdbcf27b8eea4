// Choosing a column, moving it and scoring the cell at its bottom.
#include <gtest/gtest.h>

#include <array>

#include "tests/support/GameFixture.h"

namespace {

using testing_support::GameFixture;

constexpr rules::CellCode PlusOne = 0, MinusOne = 1, PlusFive = 2, PlusTen = 4, T = 9, P = 10,
                          B = 11, Z = 12, Z2 = 13, End = 14;

class ScoringTest : public GameFixture {
 protected:
  std::array<kit::TColor, 8> BottomColors() {
    std::array<kit::TColor, 8> colors{};
    for (int k = 0; k < 8; ++k) colors[static_cast<std::size_t>(k)] = Bottom(k)->Color;
    return colors;
  }
  int HighlightedCount() {
    int n = 0;
    for (int k = 0; k < 8; ++k) n += Bottom(k)->Color == rules::HighlightColor;
    return n;
  }
};

TEST_F(ScoringTest, TheFirstClickChoosesHighlightsScoresAndStartsTheClock) {
  PlaceBottom(3, T);
  const auto before = BottomColors();
  Form1->StaticText10->Click();
  EXPECT_EQ(Form1->StaticText10->Color, rules::HighlightColor);
  EXPECT_EQ(HighlightedCount(), 1);
  EXPECT_EQ(game().SavedColors, before);
  EXPECT_EQ(Title(), "3");
  EXPECT_EQ(Score(), "1500");
  EXPECT_EQ(game().ChosenColumn, 3);
  EXPECT_EQ(game().ColumnChosen, 1);
  EXPECT_EQ(game().TurnApplied, 1);
  EXPECT_EQ(game().AppliedCode, T);
  EXPECT_TRUE(Form1->Timer1->Enabled);
}

TEST_F(ScoringTest, LaterClicksChangeNeitherTheChoiceNorTheScore) {
  PlaceBottom(3, P);
  PlaceBottom(5, T);
  Form1->StaticText10->Click();
  Form1->StaticText10->Click();
  Form1->StaticText12->Click();
  EXPECT_EQ(Score(), "1100");
  EXPECT_EQ(game().ChosenColumn, 3);
  EXPECT_EQ(HighlightedCount(), 1);
  EXPECT_EQ(Form1->StaticText10->Color, rules::HighlightColor);
}

struct Effect {
  const char* before;
  rules::CellCode code;
  const char* after;
};

void PrintTo(const Effect& e, std::ostream* os) { *os << e.before << " code " << e.code; }

class CellEffects : public ScoringTest, public ::testing::WithParamInterface<Effect> {};

TEST_P(CellEffects, ChangeTheScoreText) {
  Form1->StaticText48->Caption = GetParam().before;
  PlaceBottom(0, GetParam().code);
  Form1->StaticText7->Click();
  EXPECT_EQ(Score(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CellEffects,
    ::testing::Values(Effect{"0", MinusOne, "-1"}, Effect{"150", B, "-50"}, Effect{"-50", T, "450"},
                      Effect{"1000", PlusTen, "1010"}, Effect{"1000", 15, "990"},
                      Effect{"-7", Z, "0"}, Effect{"0", Z2, "0"}, Effect{"1000", 19, "1005"},
                      Effect{"1000", End, "End"},
                      // The score stops at the ends of a 32-bit integer instead of overflowing.
                      Effect{"2147483647", T, "2147483647"}, Effect{"2147483600", P, "2147483647"},
                      Effect{"-2147483648", B, "-2147483648"}));

TEST_F(ScoringTest, EndEndsTheProgramAfterTheRoutineHasRunToItsEnd) {
  PlaceBottom(6, End);
  Form1->StaticText13->Click();
  EXPECT_EQ(Score(), "End");
  EXPECT_TRUE(kit::Application->Terminated());
  EXPECT_EQ(game().TurnApplied, 1);
  EXPECT_TRUE(Form1->Timer1->Enabled);
  EXPECT_EQ(platform.quitRequests, 1);
  Key(kit::vk::Left);
  AdvanceMs(10000);
  EXPECT_EQ(Title(), "6") << "no handler runs after the end";
  EXPECT_EQ(Levels()[0], "1");
}

struct Move {
  int from;
  kit::TKey key;
  int to;
};

void PrintTo(const Move& m, std::ostream* os) { *os << m.from << " key " << m.key; }

class Moves : public ScoringTest, public ::testing::WithParamInterface<Move> {};

TEST_P(Moves, RestoreTheOldCellHighlightTheNewOneAndScoreIt) {
  const Move m = GetParam();
  PlaceBottom(m.from, PlusOne);
  PlaceBottom(m.to, P);
  const auto dealtColors = BottomColors();
  Bottom(m.from)->Click();
  Key(m.key);
  EXPECT_EQ(game().ChosenColumn, m.to);
  EXPECT_EQ(game().LastMovedColumn, m.to);
  EXPECT_EQ(game().ColumnChosen, 1);
  EXPECT_EQ(game().TurnApplied, 1);
  EXPECT_EQ(Bottom(m.to)->Color, rules::HighlightColor);
  EXPECT_EQ(Bottom(m.from)->Color, dealtColors[static_cast<std::size_t>(m.from)]);
  EXPECT_EQ(HighlightedCount(), 1);
  EXPECT_EQ(game().SavedColors, dealtColors) << "saved after the restore, before the highlight";
  EXPECT_EQ(Title(), std::to_string(m.to));
  EXPECT_EQ(Score(), "1101");
}

INSTANTIATE_TEST_SUITE_P(WithWrap, Moves,
                         ::testing::Values(Move{3, kit::vk::Left, 2}, Move{3, kit::vk::Right, 4},
                                           Move{0, kit::vk::Left, 7}, Move{7, kit::vk::Right, 0}));

TEST_F(ScoringTest, EveryMoveScoresTheCellItLandsOnAgainAndAgain) {
  PlaceBottom(2, PlusOne);
  PlaceBottom(3, PlusTen);
  Form1->StaticText9->Click();
  for (kit::TKey key : {kit::vk::Right, kit::vk::Left, kit::vk::Right}) Key(key);
  EXPECT_EQ(Score(), "1022");
  EXPECT_EQ(Title(), "3");
}

TEST_F(ScoringTest, AMoveOntoZOrEndAppliesIt) {
  PlaceBottom(4, PlusOne);
  PlaceBottom(5, Z);
  PlaceBottom(6, End);
  Form1->StaticText11->Click();
  Key(kit::vk::Right);
  EXPECT_EQ(Score(), "0");
  Key(kit::vk::Right);
  EXPECT_EQ(Score(), "End");
  EXPECT_TRUE(kit::Application->Terminated());
}

TEST_F(ScoringTest, AnArrowBeforeAnyClickPlaysColumnZeroWithoutHighlightOrSave) {
  PlaceBottom(0, P);
  const auto colors = BottomColors();
  Key(kit::vk::Right);
  EXPECT_EQ(game().ChosenColumn, 0);
  EXPECT_EQ(game().ColumnChosen, 0);
  EXPECT_EQ(Score(), "1100");
  EXPECT_EQ(Title(), "0");
  EXPECT_TRUE(Form1->Timer1->Enabled);
  EXPECT_EQ(BottomColors(), colors);
  EXPECT_EQ(game().SavedColors, (std::array<kit::TColor, 8>{}));
}

TEST_F(ScoringTest, AClickAfterAnEarlyArrowChoosesWithoutScoringUntilTheNextTurn) {
  PlaceBottom(0, PlusOne);
  PlaceBottom(5, PlusFive);
  Key(kit::vk::Left);
  ASSERT_EQ(Score(), "1001");
  Form1->StaticText12->Click();
  EXPECT_EQ(game().ChosenColumn, 5);
  EXPECT_EQ(Form1->StaticText12->Color, rules::HighlightColor);
  EXPECT_EQ(Score(), "1001") << "the turn's cell is applied already";
  game().Board[5][1] = P;
  AdvanceMs(3700);
  EXPECT_EQ(Score(), "1101");
  EXPECT_EQ(Title(), "5");
}

TEST_F(ScoringTest, ACellRestoredBeforeAnySaveGetsItsOwnCodesBackground) {
  PlaceBottom(0, T);
  Key(kit::vk::Right);  // plays column 0, saves nothing
  // as the next repaint would show it
  Form1->StaticText7->Color = rules::HighlightColor;
  Key(kit::vk::Right);  // restores cell 0 from a store holding no save yet
  EXPECT_EQ(game().ChosenColumn, 1);
  EXPECT_EQ(Form1->StaticText7->Color, 11259835u) << "T's own background, not black";
  PlaceBottom(0, T);
  Form1->StaticText7->Color = rules::HighlightColor;
  Key(kit::vk::Left);
  Key(kit::vk::Left);
  EXPECT_EQ(game().ChosenColumn, 7);
  EXPECT_EQ(Form1->StaticText7->Color, rules::HighlightColor)
      << "once saved, the store gives back what was saved";
}

struct OtherKey {
  kit::TKey key;
  const char* title;
};

void PrintTo(const OtherKey& k, std::ostream* os) { *os << "key " << k.key; }

class OtherKeys : public ScoringTest, public ::testing::WithParamInterface<OtherKey> {};

TEST_P(OtherKeys, OnlyShowTheirCodeInTheTitle) {
  PlaceBottom(2, T);
  Form1->StaticText9->Click();
  Key(GetParam().key);
  EXPECT_EQ(Title(), GetParam().title);
  EXPECT_EQ(Score(), "1500");
  EXPECT_EQ(game().ChosenColumn, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, OtherKeys,
    ::testing::Values(OtherKey{32, "32"}, OtherKey{65, "65"}, OtherKey{13, "13"},
                      OtherKey{112, "112"}, OtherKey{16, "16"}, OtherKey{38, "38"},
                      OtherKey{40, "40"}, OtherKey{65535, "65535"},
                      OtherKey{0x0125, "293"} /* low byte of the left arrow */));

TEST_F(ScoringTest, AKeyPressBeforeAnyPlayShowsItsCodeAndStartsNothing) {
  Key(32);
  EXPECT_EQ(Title(), "32");
  EXPECT_FALSE(Form1->Timer1->Enabled);
}

TEST_F(ScoringTest, AClickOnTheScoreShowsTheChosenColumn) {
  Form1->StaticText48->Click();
  EXPECT_EQ(Title(), "100");
  Form1->StaticText9->Click();
  Key(65);
  Form1->StaticText48->Click();
  EXPECT_EQ(Title(), "2");
}

TEST_F(ScoringTest, AScoreThatIsNotANumberIsReportedAndTheGameGoesOn) {
  Form1->StaticText48->Caption = "abc";
  Form1->StaticText10->Click();
  EXPECT_EQ(Title(), "3") << "the title changes before the score is read";
  EXPECT_EQ(Score(), "abc");
  EXPECT_EQ(game().TurnApplied, 0);
  EXPECT_FALSE(Form1->Timer1->Enabled);
  EXPECT_EQ(platform.errors, (std::vector<std::string>{"'abc' is not a valid integer value"}));
  EXPECT_FALSE(kit::Application->Terminated());
  Form1->StaticText48->Caption = "10";
  PlaceBottom(3, P);
  Form1->StaticText10->Click();
  EXPECT_EQ(Score(), "110");
  EXPECT_TRUE(Form1->Timer1->Enabled);
}

TEST_F(ScoringTest, AClickDuringAPauseRestartsTheClockWithPausedStillSet) {
  Form1->StaticText10->Click();
  Form1->StaticText60->Click();
  ASSERT_FALSE(Form1->Timer1->Enabled);
  Form1->StaticText12->Click();
  EXPECT_TRUE(Form1->Timer1->Enabled);
  EXPECT_EQ(game().Paused, 1);
  Key(kit::vk::Right);
  EXPECT_TRUE(Form1->Timer1->Enabled);
  EXPECT_EQ(game().Paused, 1);
}

}  // namespace
