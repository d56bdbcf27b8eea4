// Column choice and scoring: the player's side of the game.
#include "kit/Application.h"
#include "kit/SysUtils.h"
#include "rules/ClampedAdd.h"
#include "rules/Game.h"

namespace rules {

using kit::IntToStr;
using kit::StrToInt;

Game::Game(const GameControls& controls, BoardDisplay& display)
    : controls_(controls), display_(display) {}

static bool IsColumn(std::int32_t column) { return column >= 0 && column < ColumnCount; }

void Game::ApplyChosenCell() {
  if (TurnApplied == 0) {
    if (IsColumn(ChosenColumn)) AppliedCode = Board[ChosenColumn][0];
    controls_.Window->Caption = IntToStr(ChosenColumn);
    std::int32_t score = StrToInt(controls_.Score->Caption);
    if (const CellCodeRow* row = FindCellCode(AppliedCode)) {
      switch (row->Effect.Kind) {
        case EffectKind::Add:
          controls_.Score->Caption = IntToStr(ClampedAdd(score, row->Effect.Amount));
          break;
        case EffectKind::Zero:
          controls_.Score->Caption = "0";
          break;
        case EffectKind::End:
          ScoreBeforeEnd = score;
          controls_.Score->Caption = "End";
          kit::Application->Terminate();  // a request: this routine and its caller run on
          break;
      }
    }
    TurnApplied = 1;
  }
  controls_.Timer1->Enabled = true;
}

void Game::SaveBottomColors() {
  for (int k = 0; k < ColumnCount; ++k) SavedColors[k] = controls_.BottomCells[k]->Color;
  BottomColorsSaved = true;
}

void Game::ClickBottomCell(int column) {
  if (ColumnChosen == 0) {
    SaveBottomColors();
    controls_.BottomCells[column]->Color = HighlightColor;
    ChosenColumn = column;
    ColumnChosen = 1;
  }
  ApplyChosenCell();
}

void Game::MoveChoiceLeft() { MoveChoice(-1); }
void Game::MoveChoiceRight() { MoveChoice(+1); }

// Before anything was saved, a cell is restored to the background of the code it shows rather
// than to the store's black, which would make it look like a "Z".
kit::TColor Game::RestoringColor(int column) const {
  if (BottomColorsSaved) return SavedColors[column];
  const CellCodeRow* row = FindCellCode(Board[column][0]);
  return row ? row->Background : SavedColors[column];
}

void Game::MoveChoice(int step) {
  if (IsColumn(ChosenColumn)) {
    int from = ChosenColumn;
    int to = (from + step + ColumnCount) % ColumnCount;
    ChosenColumn = to;
    ColumnChosen = 0;
    controls_.BottomCells[from]->Color = RestoringColor(from);
    SaveBottomColors();
    controls_.BottomCells[to]->Color = HighlightColor;
    ChosenColumn = to;
    ColumnChosen = 1;
    ApplyChosenCell();  // the cell is applied already, so this only switches the clock on
    LastMovedColumn = ChosenColumn;
  }
  ChosenColumn = LastMovedColumn;
  TurnApplied = 0;
  ApplyChosenCell();
}

void Game::KeyDown(kit::TKey key) {
  controls_.Window->Caption = IntToStr(key);
  if (key == kit::vk::Left) MoveChoiceLeft();
  if (key == kit::vk::Right) MoveChoiceRight();
}

void Game::ShowChosenColumn() { controls_.Window->Caption = IntToStr(ChosenColumn); }

}  // namespace rules
