// The turn clock: nine ticks a turn, the countdown bar, the scroll and the level numbers.
#include "kit/SysUtils.h"
#include "rules/ClampedAdd.h"
#include "rules/Game.h"

namespace rules {

namespace {
constexpr int TurnInterval = 500;   // ms, ticks 1 to 7
constexpr int FinalInterval = 100;  // ms, ticks 8 and 9
constexpr int RefillTick = 7;
constexpr int LastTick = 9;
}  // namespace

void Game::Timer1Timer() {
  ++TickCount;
  if (TickCount == LastTick) {
    ScrollBoard();
    NextTurn();
    controls_.Timer1->Interval = TurnInterval;
    TickCount = 0;
  }
  UpdateCountdown();
}

// Tick k hides the k-th segment from the right; tick 7 then refills the whole bar.
void Game::UpdateCountdown() {
  if (TickCount >= 1 && TickCount <= RefillTick) {
    controls_.Segments[SegmentCount - TickCount]->Visible = false;
  }
  if (TickCount == RefillTick) {
    controls_.Timer1->Interval = FinalInterval;
    for (int i = SegmentCount - 1; i >= 0; --i) controls_.Segments[i]->Visible = true;
  }
}

void Game::ScrollBoard() {
  Board.RefillHiddenRow();
  CellIndex = 0;
  Board.ShiftDown();
  display_.RenderBoard();
  display_.HighlightChosen();
}

void Game::NextTurn() {
  TurnApplied = 0;
  ApplyChosenCell();
  RaiseLevels();
}

void Game::RaiseLevels() {
  for (kit::TStaticText* level : controls_.Levels) {
    level->Caption = kit::IntToStr(ClampedAdd(kit::StrToInt(level->Caption), 1));
  }
}

void Game::AdvanceOneRow() {
  ScrollBoard();
  NextTurn();
}

void Game::Pause() {
  if (Paused == 0) {
    controls_.Timer1->Enabled = false;
    Paused = 1;
  }
}

void Game::Continue() {
  if (Paused == 1) {
    controls_.Timer1->Enabled = true;
    Paused = 0;
  }
}

}  // namespace rules
