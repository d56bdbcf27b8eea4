#pragma once

#include <array>
#include <cstdint>

#include "kit/Colors.h"
#include "rules/Board.h"

namespace rules {

constexpr std::int32_t NoColumn = 100;
constexpr kit::TColor HighlightColor = 16584983;  // 0x00FD1117, the chosen bottom cell

// Everything the game keeps outside its labels; all zero when the program starts.
struct GameState {
  rules::Board Board;
  std::int32_t ChosenColumn = 0;     // 0 to 7, or NoColumn
  std::uint8_t ColumnChosen = 0;     // a click or a move has chosen a column
  std::uint8_t TurnApplied = 0;      // the chosen cell has been applied since last cleared
  std::int32_t AppliedCode = 0;      // the code applied last
  std::int32_t LastMovedColumn = 0;  // the column reached by the last arrow move
  std::array<kit::TColor, ColumnCount> SavedColors{};  // bottom cells' backgrounds, last save
  bool BottomColorsSaved = false;   // SavedColors hold a save, not their start value
  std::int32_t TickCount = 0;       // ticks in the current turn, 0 to 8 between events
  std::int32_t Paused = 0;          // Pause pressed and Continue not yet
  std::int32_t CellIndex = 0;       // running number of the cell being painted
  std::int32_t ScoreBeforeEnd = 0;  // the score that an "End" took the place of
};

}  // namespace rules
