/*
 * Passes the window's events to Game, then shows and speaks what came of them. A handler notes any
 * state it must compare, lets Game act and only then calls Tell, because the words are taken from
 * the state the event leaves behind. Painting goes the other way: RenderBoard walks the board,
 * PaintTemplate puts one cell's look into StaticText56, and a cell label copies it. The board's
 * current row and column and Game.CellIndex are the cursors these two share.
 */
#include "ui/Quandrela.h"

#include "kit/Application.h"

TForm1* Form1 = nullptr;

// NewGame leaves the turn's state alone, so it is reset here. CellIndex must be 0 before
// RenderBoard, which counts on from the value it finds.
void TForm1::FormShow(kit::TObject*) {
  LayOutCountdown();
  Game.ColumnChosen = 0;
  Game.ChosenColumn = rules::NoColumn;
  Game.CellIndex = 0;
  Game.TurnApplied = 0;
  Game.TickCount = 0;
  NewGame();
  RenderBoard();
}

void TForm1::NewGame() {
  LayOutMessageStrip();
  StaticText56->Visible = false;
  Game.Paused = 0;
  Game.Board.Deal();
}

// A code without a row leaves the template as it was, so the cell takes the look of the one
// painted before it.
void TForm1::PaintTemplate() {
  const rules::Board& board = Game.Board;
  if (const rules::CellCodeRow* row = rules::FindCellCode(board[board.CurColumn][board.CurRow])) {
    StaticText56->Caption = row->Caption;
    StaticText56->Color = row->Background;
    StaticText56->Font.Color = row->TextColor;
  }
}

// Every cell, hidden row included, passes through the template; the 40 shown ones are copied
// into their labels.
void TForm1::RenderBoard() {
  rules::Board& board = Game.Board;
  for (board.CurRow = 0; board.CurRow < rules::RowCount; ++board.CurRow) {
    for (board.CurColumn = 0; board.CurColumn < rules::ColumnCount; ++board.CurColumn) {
      PaintTemplate();
      // Counted from 0, row 2, column 3 comes at index 19 and fills StaticText26; from index 40
      // on, only the template changes.
      if (Game.CellIndex >= 0 && Game.CellIndex < static_cast<int>(CellLabels.size())) {
        kit::TStaticText* cell = CellLabels[static_cast<std::size_t>(Game.CellIndex)];
        cell->Caption = StaticText56->Caption;
        cell->Color = StaticText56->Color;
        cell->Font.Color = StaticText56->Font.Color;
      }
      ++Game.CellIndex;
    }
  }
}

void TForm1::HighlightChosen() {
  if (Game.ChosenColumn >= 0 && Game.ChosenColumn < rules::ColumnCount) {
    Controls.BottomCells[static_cast<std::size_t>(Game.ChosenColumn)]->Color =
        rules::HighlightColor;
  }
}

void TForm1::ClickBottomCell(int column) {
  const bool scores = Game.TurnApplied == 0;  // otherwise the click only chooses
  Game.ClickBottomCell(column);
  SelectChosen();
  Tell(scores ? Heard::ColumnAndCell : Heard::Column);
}

// The chosen column's bottom cell, for a screen reader and a magnifier to follow.
void TForm1::SelectChosen() {
  const bool chosen = Game.ChosenColumn >= 0 && Game.ChosenColumn < rules::ColumnCount;
  Select(chosen ? Controls.BottomCells[static_cast<std::size_t>(Game.ChosenColumn)] : nullptr);
}

void TForm1::StaticText6Click(kit::TObject*) {
  Game.AdvanceOneRow();
  Tell(Heard::Cell);
}

void TForm1::StaticText48Click(kit::TObject*) {
  Game.ShowChosenColumn();
  Tell(Heard::Column);
}

// The countdown's ticks go unsaid; the tick that scrolls ends the turn and starts the next.
void TForm1::Timer1Timer(kit::TObject*) {
  Game.Timer1Timer();
  if (Game.TickCount == 0) Tell(Heard::Cell);
}

void TForm1::FormKeyDown(kit::TObject*, kit::TKey& Key, kit::TShiftState) {
  Game.KeyDown(Key);
  if (Key == kit::vk::Left || Key == kit::vk::Right) {
    SelectChosen();
    Tell(Heard::ColumnAndCell);
  }
}

void TForm1::StaticText60Click(kit::TObject*) {
  // Read before Pause acts, so that a click on a game already paused says nothing.
  const bool running = Game.Paused == 0;
  Game.Pause();
  if (running) Tell(Heard::Pause);
}

void TForm1::StaticText61Click(kit::TObject*) {
  const bool paused = Game.Paused == 1;
  Game.Continue();
  if (paused) Tell(Heard::Continue);
}

void TForm1::StaticText62Click(kit::TObject*) { kit::Application->Terminate(); }
