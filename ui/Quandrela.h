/*
 * Declares the window that stands between the player and rules::Game. Clicks, keys and timer ticks
 * come in through the handlers and go on to Game, which is given Controls and the form itself as a
 * BoardDisplay, so that it can have the board painted. That base is private, so outside code can't
 * treat the form as a display. CellLabels and Game.CellIndex tie the board's cells to their
 * labels.
 */
#pragma once

#include <array>
#include <string>

#include "kit/Forms.h"
#include "kit/Timer.h"
#include "rules/Game.h"

// The main window: its controls in their designed state, their handlers, the new game and the
// painting of the board into the cell labels.
class TForm1 : public kit::TForm, private rules::BoardDisplay {
 public:
  TForm1();

  kit::TGroupBox* GroupBox1 = nullptr;
  kit::TStaticText *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr,
                   *StaticText4 = nullptr, *StaticText5 = nullptr, *StaticText6 = nullptr,
                   *StaticText7 = nullptr, *StaticText8 = nullptr, *StaticText9 = nullptr,
                   *StaticText10 = nullptr, *StaticText11 = nullptr, *StaticText12 = nullptr,
                   *StaticText13 = nullptr, *StaticText14 = nullptr, *StaticText15 = nullptr,
                   *StaticText16 = nullptr, *StaticText17 = nullptr, *StaticText18 = nullptr,
                   *StaticText19 = nullptr, *StaticText20 = nullptr, *StaticText21 = nullptr,
                   *StaticText22 = nullptr, *StaticText23 = nullptr, *StaticText24 = nullptr,
                   *StaticText25 = nullptr, *StaticText26 = nullptr, *StaticText27 = nullptr,
                   *StaticText28 = nullptr, *StaticText29 = nullptr, *StaticText30 = nullptr,
                   *StaticText31 = nullptr, *StaticText32 = nullptr, *StaticText33 = nullptr,
                   *StaticText34 = nullptr, *StaticText35 = nullptr, *StaticText36 = nullptr,
                   *StaticText37 = nullptr, *StaticText38 = nullptr, *StaticText39 = nullptr,
                   *StaticText40 = nullptr, *StaticText41 = nullptr, *StaticText42 = nullptr,
                   *StaticText43 = nullptr, *StaticText44 = nullptr, *StaticText45 = nullptr,
                   *StaticText46 = nullptr, *StaticText47 = nullptr, *StaticText48 = nullptr;
  kit::TStaticText* StaticText56 = nullptr;
  kit::TStaticText *StaticText49 = nullptr, *StaticText50 = nullptr, *StaticText51 = nullptr,
                   *StaticText52 = nullptr, *StaticText53 = nullptr, *StaticText54 = nullptr,
                   *StaticText55 = nullptr;
  kit::TTimer* Timer1 = nullptr;
  kit::TStaticText *StaticText57 = nullptr, *StaticText58 = nullptr, *StaticText59 = nullptr,
                   *StaticText60 = nullptr, *StaticText61 = nullptr, *StaticText62 = nullptr;

  void FormShow(kit::TObject* Sender);
  void StaticText6Click(kit::TObject* Sender);
  // The column is the label's number less 7: StaticText10 chooses column 3. These eight labels are
  // also CellLabels 0 to 7, so row 0 of the board is the bottom row on the screen.
  void StaticText7Click(kit::TObject*) { ClickBottomCell(0); }
  void StaticText8Click(kit::TObject*) { ClickBottomCell(1); }
  void StaticText9Click(kit::TObject*) { ClickBottomCell(2); }
  void StaticText10Click(kit::TObject*) { ClickBottomCell(3); }
  void StaticText11Click(kit::TObject*) { ClickBottomCell(4); }
  void StaticText12Click(kit::TObject*) { ClickBottomCell(5); }
  void StaticText13Click(kit::TObject*) { ClickBottomCell(6); }
  void StaticText14Click(kit::TObject*) { ClickBottomCell(7); }
  void StaticText48Click(kit::TObject* Sender);
  void Timer1Timer(kit::TObject* Sender);
  void FormKeyDown(kit::TObject* Sender, kit::TKey& Key, kit::TShiftState Shift);
  void StaticText60Click(kit::TObject* Sender);
  void StaticText61Click(kit::TObject* Sender);
  void StaticText62Click(kit::TObject* Sender);

  // Deals the board but paints nothing: RenderBoard has to follow.
  void NewGame();
  // Needs Board.CurColumn and Board.CurRow to point at a cell of the board.
  void PaintTemplate();
  // Uses the board's current row and column as its loop counters and leaves both past the end.
  void RenderBoard() override;
  // Belongs after RenderBoard, whose repaint gives the cell its own colour back. Does nothing
  // while no column is chosen.
  void HighlightChosen() override;
  std::string Outcome() const override;

  // The 40 cell labels StaticText7 to StaticText46, by CellIndex (8 x row + column).
  std::array<kit::TStaticText*, rules::ColumnCount * rules::VisibleRowCount> CellLabels{};
  // Keep this declared before Game: members are initialised in order of declaration, and Game's
  // initialiser takes Controls.
  rules::GameControls Controls;
  rules::Game Game{Controls, *this};

 private:
  // What a screen reader says after an event, beyond the captions it can read for itself.
  enum class Heard { Column, ColumnAndCell, Cell, Pause, Continue };

  // The window as designed (DesignedState.cpp).
  void CreateControls();
  void LayOutCountdown();
  void LayOutMessageStrip();
  void ClickBottomCell(int column);
  void SelectChosen();
  // Call it once the game has handled the event, as the chosen column, score and cell caption are
  // read at that moment.
  void Tell(Heard what);
  std::string Words(Heard what) const;
  // Needs a chosen column from 0 to 7, which it uses as an index unchecked; Words tests for one
  // first.
  const std::string& ChosenCell() const;
};

extern TForm1* Form1;
