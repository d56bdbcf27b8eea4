// What a screen reader is told of each event of play, and that nothing is told without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameFixture.h"

namespace {

using testing_support::GameFixture;
using Lines = std::vector<std::string>;

constexpr rules::CellCode PlusOne = 0, PlusFive = 2, MinusTen = 5, T = 9, P = 10, B = 11, Z = 12,
                          End = 14;
constexpr long long TurnMs = 3700;

class HeardTest : public GameFixture {
 protected:
  HeardTest() {
    platform.screenReader = true;
    for (int c = 0; c < rules::ColumnCount; ++c) PlaceBottom(c, PlusOne);
  }
  const Lines& Heard() const { return platform.announced; }
  // Puts a code just above the bottom of a column, where the next turn brings it down from.
  void PlaceNext(int column, rules::CellCode code) { game().Board[column][1] = code; }
};

TEST_F(HeardTest, TheFirstClickSaysTheColumnTheCellAndTheScoreALaterOneTheColumn) {
  PlaceBottom(3, PlusFive);
  Form1->StaticText10->Click();
  Form1->StaticText12->Click();
  EXPECT_EQ(Heard(), (Lines{"Column 3, +5, score 1005", "Column 3"}));
}

TEST_F(HeardTest, AClickThatOnlyChoosesSaysOnlyTheColumn) {
  Form1->StaticText6->Click();  // a row down at once: no column yet, the last code scores again
  PlaceBottom(2, T);
  Form1->StaticText9->Click();
  EXPECT_EQ(Heard(), (Lines{"Score 1001", "Column 2"}));
  EXPECT_EQ(Score(), "1001");
}

TEST_F(HeardTest, EveryMoveSaysTheNewColumnItsCellAndTheScoreAndAnEndSaysTheColumnAndEnd) {
  PlaceBottom(7, MinusTen);
  PlaceBottom(1, B);
  PlaceBottom(2, End);
  Form1->StaticText7->Click();
  Key(kit::vk::Left);
  Key(kit::vk::Right);
  Key(kit::vk::Right);
  Key(kit::vk::Right);
  EXPECT_EQ(Heard(), (Lines{"Column 0, +1, score 1001", "Column 7, -10, score 991",
                            "Column 0, +1, score 992", "Column 1, B, score 792", "Column 2, End"}));
  EXPECT_TRUE(application.Terminated());
}

TEST_F(HeardTest, OtherKeysSayNothing) {
  Form1->StaticText7->Click();
  Key(65);
  Key(38);  // up
  EXPECT_EQ(Heard().size(), 1u);
}

TEST_F(HeardTest, ATurnSaysTheCellThatLandedAndTheScoreAndTheCountdownSaysNothing) {
  PlaceBottom(4, PlusFive);
  PlaceNext(4, P);
  Form1->StaticText11->Click();
  AdvanceMs(TurnMs - 1);
  EXPECT_EQ(Heard().size(), 1u) << "the ticks of the countdown";
  AdvanceMs(1);
  EXPECT_EQ(Heard().back(), "P, score 1105");
  EXPECT_EQ(Heard().size(), 2u);
}

TEST_F(HeardTest, ATurnWithNoColumnChosenSaysTheScoreAlone) {
  Form1->StaticText6->Click();
  Form1->StaticText6->Click();
  EXPECT_EQ(Heard(), (Lines{"Score 1001", "Score 1002"}));
}

TEST_F(HeardTest, AZSaysTheNewScoreAndAnEndIsSaidBeforeTheGameCloses) {
  PlaceBottom(5, Z);
  PlaceNext(5, End);
  Form1->StaticText12->Click();
  AdvanceMs(TurnMs);
  EXPECT_EQ(Heard(), (Lines{"Column 5, Z, score 0", "End"}));
  EXPECT_TRUE(application.Terminated());
}

TEST_F(HeardTest, AnEndReachedByAClickSaysTheColumnAndEnd) {
  PlaceBottom(0, End);
  Form1->StaticText7->Click();
  EXPECT_EQ(Heard(), (Lines{"Column 0, End"}));
}

TEST_F(HeardTest, PauseAndContinueAreSaidWhenTheyTakeEffect) {
  Form1->StaticText7->Click();
  Form1->StaticText60->Click();
  Form1->StaticText60->Click();
  Form1->StaticText61->Click();
  Form1->StaticText61->Click();
  EXPECT_EQ(Heard(), (Lines{"Column 0, +1, score 1001", "Pause", "Continue"}));
}

TEST_F(HeardTest, AClickOnTheScoreSaysTheChosenColumn) {
  Form1->StaticText48->Click();
  Form1->StaticText8->Click();
  Form1->StaticText48->Click();
  EXPECT_EQ(Heard(), (Lines{"No column", "Column 1, +1, score 1001", "Column 1"}));
}

TEST_F(HeardTest, WithoutAScreenReaderNothingIsSaid) {
  platform.screenReader = false;
  PlaceNext(2, Z);
  game().Board[2][2] = PlusOne;
  Form1->StaticText9->Click();
  Key(kit::vk::Right);
  Key(kit::vk::Left);
  Form1->StaticText48->Click();
  Form1->StaticText60->Click();
  Form1->StaticText61->Click();
  AdvanceMs(TurnMs);
  Form1->StaticText6->Click();
  EXPECT_EQ(Score(), "1") << "the play went on as with one";
  EXPECT_TRUE(Heard().empty());
}

// A reader and a magnifier follow the choice: the chosen column's bottom cell is selected.
TEST_F(HeardTest, TheChosenColumnsBottomCellIsSelectedAsTheChoiceMoves) {
  const kit::AccessibleTree& tree = Form1->Reader();
  EXPECT_EQ(tree.Selected(), kit::AccessibleTree::None) << "nothing chosen yet";
  Form1->StaticText10->Click();
  EXPECT_EQ(tree.Selected(), tree.NumberOf(*Bottom(3)));
  Key(kit::vk::Left);
  EXPECT_EQ(tree.Selected(), tree.NumberOf(*Bottom(2)));
  Key(kit::vk::Right);
  Key(kit::vk::Right);
  EXPECT_EQ(tree.Selected(), tree.NumberOf(*Bottom(4)));
  EXPECT_EQ(platform.WindowOf(*Form1).selected.size(), 4u) << "each change told once";
}

// How the game ended, for a front end that shows it beside the last picture.
TEST_F(HeardTest, TheOutcomeNamesTheCellThatEndedTheGameAndTheScoreBeforeIt) {
  PlaceBottom(6, MinusTen);
  PlaceNext(6, End);
  Form1->StaticText13->Click();
  AdvanceMs(TurnMs);
  ASSERT_TRUE(application.Terminated());
  EXPECT_EQ(Score(), "End");
  EXPECT_EQ(Form1->Outcome(), "The game ended on End in column 6, with a score of 990.");
}

TEST_F(HeardTest, TheOutcomeOfLeavingIsTheScoreAsItStands) {
  PlaceBottom(1, PlusFive);
  Form1->StaticText8->Click();
  Form1->StaticText62->Click();
  ASSERT_TRUE(application.Terminated());
  EXPECT_EQ(Form1->Outcome(), "You left the game with a score of 1005.");
}

}  // namespace
