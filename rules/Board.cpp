#include "rules/Board.h"

#include "kit/Random.h"

namespace rules {

void Board::Deal() {
  kit::Randomize();
  for (CurColumn = 0; CurColumn < ColumnCount; ++CurColumn) {
    for (CurRow = 0; CurRow < RowCount; ++CurRow) {
      Cells[CurColumn][CurRow] = kit::Random(DealtCodeCount);
    }
  }
}

void Board::RefillHiddenRow() {
  kit::Randomize();
  for (CurColumn = 0; CurColumn < ColumnCount; ++CurColumn) {
    Cells[CurColumn][HiddenRow] = kit::Random(DealtCodeCount);
  }
}

void Board::ShiftDown() {
  for (CurRow = 0; CurRow < HiddenRow; ++CurRow) {
    for (CurColumn = 0; CurColumn < ColumnCount; ++CurColumn) {
      Cells[CurColumn][CurRow] = Cells[CurColumn][CurRow + 1];
    }
  }
}

}  // namespace rules
