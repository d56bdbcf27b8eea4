#pragma once

#include <array>
#include <cstdint>

#include "rules/CellCodes.h"

namespace rules {

constexpr int ColumnCount = 8;
constexpr int RowCount = 6;   // rows 0 (bottom) to 4 are shown
constexpr int HiddenRow = 5;  // the incoming row
constexpr int VisibleRowCount = 5;

// The cells, Board[column][row], stored column by column, with the loop indices that every
// loop over the board shares.
class Board {
 public:
  using Column = std::array<CellCode, RowCount>;

  Column& operator[](int column) { return Cells[static_cast<std::size_t>(column)]; }
  const Column& operator[](int column) const { return Cells[static_cast<std::size_t>(column)]; }

  // Randomize, then a fresh code for all 48 cells, column by column, each from the bottom up.
  void Deal();
  // Randomize, then a fresh code for row 5 of each column, left to right.
  void RefillHiddenRow();
  // Rows 0 to 4 take the codes of rows 1 to 5; row 5 keeps its own.
  void ShiftDown();

  std::array<Column, ColumnCount> Cells{};
  std::uint8_t CurColumn = 0;
  std::uint8_t CurRow = 0;
};

}  // namespace rules
