#include <gtest/gtest.h>

#include <array>
#include <set>

#include "kit/Random.h"
#include "rules/Board.h"

namespace {

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() { kit::UseFixedSeed(99); }
  ~BoardTest() override { kit::UseFixedSeed(std::nullopt); }

  static bool AllDealable(const rules::Board& board) {
    for (const auto& column : board.Cells)
      for (rules::CellCode code : column)
        if (code < 0 || code >= rules::DealtCodeCount) return false;
    return true;
  }

  rules::Board board;
};

TEST_F(BoardTest, TheDealFillsEveryCellWithCodesZeroToNineteenAtEvenOdds) {
  std::array<int, rules::CellCodeCount> counts{};
  for (int deal = 0; deal < 2000; ++deal) {
    board.Deal();
    ASSERT_TRUE(AllDealable(board));
    for (const auto& column : board.Cells)
      for (rules::CellCode code : column) ++counts[static_cast<std::size_t>(code)];
  }
  // 96,000 draws: 4,800 expected per code; five standard deviations is about 340.
  for (int code = 0; code < rules::DealtCodeCount; ++code) {
    EXPECT_NEAR(counts[static_cast<std::size_t>(code)], 4800, 340) << "code " << code;
  }
  EXPECT_EQ(counts[20], 0) << "code 20 is never dealt";
}

TEST_F(BoardTest, AScrollMovesEveryColumnDownAndTheFreshRowBecomesRowFour) {
  board.Deal();
  const rules::Board before = board;
  board.RefillHiddenRow();
  const rules::Board refilled = board;
  board.ShiftDown();
  for (int c = 0; c < rules::ColumnCount; ++c) {
    for (int r = 0; r < rules::HiddenRow; ++r) {
      EXPECT_EQ(refilled[c][r], before[c][r]) << "the refill touches row 5 only";
    }
    for (int r = 0; r < 4; ++r) EXPECT_EQ(board[c][r], before[c][r + 1]) << c << "," << r;
    EXPECT_EQ(board[c][4], refilled[c][rules::HiddenRow]);
    EXPECT_EQ(board[c][rules::HiddenRow], refilled[c][rules::HiddenRow]);
  }
  EXPECT_TRUE(AllDealable(board));
}

TEST_F(BoardTest, AfterTwoScrollsRowFourHoldsTheNewerRowAndRowThreeTheOlder) {
  board.Deal();
  const rules::Board dealt = board;
  board.RefillHiddenRow();
  const rules::Board first = board;
  board.ShiftDown();
  board.RefillHiddenRow();
  const rules::Board second = board;
  board.ShiftDown();
  for (int c = 0; c < rules::ColumnCount; ++c) {
    EXPECT_EQ(board[c][3], first[c][rules::HiddenRow]);
    EXPECT_EQ(board[c][4], second[c][rules::HiddenRow]);
    EXPECT_EQ(board[c][0], dealt[c][2]);
  }
}

TEST_F(BoardTest, TheDealtHiddenRowNeverReachesAShownRow) {
  board.Deal();
  for (int c = 0; c < rules::ColumnCount; ++c) board[c][rules::HiddenRow] = 20;  // a marker
  for (int scroll = 0; scroll < 6; ++scroll) {
    board.RefillHiddenRow();
    board.ShiftDown();
    EXPECT_TRUE(AllDealable(board)) << "after scroll " << scroll;
  }
}

TEST(BoardSeeding, EveryRefillStartsFromAFreshSeedEvenWithinOneMillisecond) {
  kit::UseFixedSeed(std::nullopt);
  rules::Board board;
  std::set<std::array<rules::CellCode, rules::ColumnCount>> rows;
  for (int refill = 0; refill < 200; ++refill) {
    board.RefillHiddenRow();
    std::array<rules::CellCode, rules::ColumnCount> row{};
    for (int c = 0; c < rules::ColumnCount; ++c) row[static_cast<std::size_t>(c)] = board[c][5];
    rows.insert(row);
  }
  EXPECT_EQ(rows.size(), 200u) << "two refills drew the same row";
}

TEST(BoardSeeding, AFixedSeedRepeatsTheGame) {
  rules::Board a, b;
  kit::UseFixedSeed(7);
  a.Deal();
  a.RefillHiddenRow();
  kit::UseFixedSeed(7);
  b.Deal();
  b.RefillHiddenRow();
  kit::UseFixedSeed(std::nullopt);
  EXPECT_EQ(a.Cells, b.Cells);
}

}  // namespace
