// The start of a game and the painting of the board.
#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace {

using testing_support::GameFixture;

class NewGameTest : public GameFixture {
 protected:
  void ExpectShowsCode(const kit::TStaticText& label, rules::CellCode code) {
    const rules::CellCodeRow* row = rules::FindCellCode(code);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(label.Caption.Get(), row->Caption) << label.Name;
    EXPECT_EQ(label.Color, row->Background) << label.Name;
    EXPECT_EQ(label.Font.Color, row->TextColor) << label.Name;
  }
  void ExpectBoardShown() {
    for (int r = 0; r < rules::VisibleRowCount; ++r) {
      for (int c = 0; c < rules::ColumnCount; ++c) {
        ExpectShowsCode(*Form1->CellLabels[static_cast<std::size_t>(8 * r + c)],
                        game().Board[c][r]);
      }
    }
  }
};

TEST_F(NewGameTest, ShowingTheWindowDealsAndPaintsAFreshBoard) {
  ExpectBoardShown();
  EXPECT_EQ(Form1->StaticText7->Name, "StaticText7");
  EXPECT_EQ(Form1->CellLabels[39], Form1->StaticText46);
  for (int k = 0; k < rules::ColumnCount; ++k) EXPECT_NE(Bottom(k)->Color, rules::HighlightColor);
}

TEST_F(NewGameTest, ShowingTheWindowResetsThePlayButLeavesScoreLevelsClockAndTitle) {
  EXPECT_EQ(game().ChosenColumn, rules::NoColumn);
  EXPECT_EQ(game().ColumnChosen, 0);
  EXPECT_EQ(game().TurnApplied, 0);
  EXPECT_EQ(game().TickCount, 0);
  EXPECT_EQ(game().Paused, 0);
  EXPECT_EQ(game().CellIndex, 48);
  EXPECT_EQ(game().Board.CurRow, 6);
  EXPECT_EQ(game().Board.CurColumn, 8);
  EXPECT_EQ(Score(), "1000");
  EXPECT_EQ(Levels(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(Title(), "Save_");
  EXPECT_FALSE(Form1->Timer1->Enabled);
  EXPECT_EQ(Form1->Timer1->Interval, 500);
  EXPECT_EQ(Bar(), std::vector<bool>(7, true));
}

TEST_F(NewGameTest, TheCountdownBarAndMessageStripAreLaidOut) {
  int left = 50;
  for (kit::TStaticText* segment : Form1->Controls.Segments) {
    EXPECT_EQ(segment->Left, left) << segment->Name;
    EXPECT_EQ(segment->Top, 154);
    EXPECT_EQ(segment->Width, 32);
    EXPECT_EQ(segment->Height, 8);
    left += 32;
  }
  EXPECT_EQ(left, 274);
  struct Band {
    kit::TStaticText* label;
    int top, height;
  };
  for (Band band : {Band{Form1->StaticText57, 16, 31}, Band{Form1->StaticText58, 142, 25},
                    Band{Form1->StaticText59, 164, 31}}) {
    EXPECT_EQ(band.label->Left, 8) << band.label->Name;
    EXPECT_EQ(band.label->Top, band.top) << band.label->Name;
    EXPECT_EQ(band.label->Width, 294) << band.label->Name;
    EXPECT_EQ(band.label->Height, band.height) << band.label->Name;
  }
  EXPECT_FALSE(Form1->StaticText56->Visible);
}

TEST_F(NewGameTest, RenderingAgainWithoutResettingTheCellIndexChangesNoLabel) {
  game().Board[2][1] = 20;  // "-25", which no deal shows
  Form1->RenderBoard();
  EXPECT_EQ(game().CellIndex, 96);
  EXPECT_NE(Form1->StaticText17->Caption.Get(), "-25");
  game().CellIndex = 0;
  Form1->RenderBoard();
  ExpectShowsCode(*Form1->StaticText17, 20);
}

TEST_F(NewGameTest, AValueOutsideTheTableShowsTheCellPaintedBeforeIt) {
  game().Board[3][2] = 8;  // "+25", painted just before column 4 of row 2
  game().Board[4][2] = 77;
  game().CellIndex = 0;
  Form1->RenderBoard();
  ExpectShowsCode(*Form1->StaticText27, 8);
}

TEST_F(NewGameTest, HighlightChosenColoursOnlyTheChosenBottomCell) {
  const std::string caption = Form1->StaticText10->Caption;
  const kit::TColor text = Form1->StaticText10->Font.Color;
  game().ChosenColumn = rules::NoColumn;
  Form1->HighlightChosen();
  for (int k = 0; k < rules::ColumnCount; ++k) EXPECT_NE(Bottom(k)->Color, rules::HighlightColor);
  game().ChosenColumn = 3;
  Form1->HighlightChosen();
  EXPECT_EQ(Form1->StaticText10->Color, 16584983u);
  EXPECT_EQ(Form1->StaticText10->Caption.Get(), caption);
  EXPECT_EQ(Form1->StaticText10->Font.Color, text);
  for (int k : {0, 1, 2, 4, 5, 6, 7}) EXPECT_NE(Bottom(k)->Color, rules::HighlightColor);
}

}  // namespace
