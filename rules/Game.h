#pragma once

#include <array>

#include "kit/Forms.h"
#include "kit/KeyCodes.h"
#include "kit/Timer.h"
#include "rules/GameState.h"

namespace rules {

constexpr int LevelCount = 5;
constexpr int SegmentCount = 7;

// The controls of the main window that the rules read and write.
struct GameControls {
  kit::TForm* Window = nullptr;                              // its title is a number readout
  kit::TStaticText* Score = nullptr;                         // StaticText48
  std::array<kit::TStaticText*, ColumnCount> BottomCells{};  // StaticText7 to StaticText14
  std::array<kit::TStaticText*, LevelCount> Levels{};        // StaticText6 up to StaticText2
  std::array<kit::TStaticText*, SegmentCount> Segments{};    // StaticText49 to StaticText55
  kit::TTimer* Timer1 = nullptr;
};

// The window's painting of the board, which a scroll calls for.
class BoardDisplay {
 public:
  virtual void RenderBoard() = 0;
  virtual void HighlightChosen() = 0;

 protected:
  ~BoardDisplay() = default;
};

// The rules of play: choosing and moving the column, scoring, and the turn clock.
class Game : public GameState {
 public:
  // The controls are read at each call, so they may be filled in after construction.
  Game(const GameControls& controls, BoardDisplay& display);

  // Column choice and scoring.
  void ApplyChosenCell();
  void SaveBottomColors();
  void ClickBottomCell(int column);
  void MoveChoiceLeft();
  void MoveChoiceRight();
  void KeyDown(kit::TKey key);
  void ShowChosenColumn();

  // The turn clock.
  void Timer1Timer();
  void UpdateCountdown();
  void ScrollBoard();
  void NextTurn();
  void RaiseLevels();
  void AdvanceOneRow();
  void Pause();
  void Continue();

 private:
  void MoveChoice(int step);
  kit::TColor RestoringColor(int column) const;

  const GameControls& controls_;
  BoardDisplay& display_;
};

}  // namespace rules
