/*
 * Builds the game window from tables of designed values, then passes clicks, keys and timer ticks
 * on to Game and has Tell announce the result. The constructor creates the controls before it
 * lists them in Controls, the set of labels and the timer that Game is given. Showing the form
 * resets the turn, deals a board and paints it. Painting runs from Game.Board through one hidden
 * label, StaticText56, into the cell labels, with the position kept in Game itself.
 */
#include "ui/Quandrela.h"

#include "kit/Application.h"
#include "ui/DesignedState.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : kit::TForm("Form1") {
  Left = designed::Form1.Left;
  Top = designed::Form1.Top;
  Width = designed::Form1.Width;
  Height = designed::Form1.Height;
  Caption = designed::Form1.Caption;
  Color = designed::Form1.Color;
  OnShow = [this](kit::TObject* sender) { FormShow(sender); };
  OnKeyDown = [this](kit::TObject* sender, kit::TKey& key, kit::TShiftState shift) {
    FormKeyDown(sender, key, shift);
  };
  // Has to come before the lists below: they copy the label pointers, which are null until the
  // labels are created.
  CreateControls();

  CellLabels = {StaticText7,  StaticText8,  StaticText9,  StaticText10, StaticText11, StaticText12,
                StaticText13, StaticText14, StaticText15, StaticText16, StaticText17, StaticText18,
                StaticText19, StaticText20, StaticText21, StaticText22, StaticText23, StaticText24,
                StaticText25, StaticText26, StaticText27, StaticText28, StaticText29, StaticText30,
                StaticText31, StaticText32, StaticText33, StaticText34, StaticText35, StaticText36,
                StaticText37, StaticText38, StaticText39, StaticText40, StaticText41, StaticText42,
                StaticText43, StaticText44, StaticText45, StaticText46};
  Controls.Window = this;
  Controls.Score = StaticText48;
  // The first eight labels are the bottom row, so label k is the bottom of column k: StaticText7
  // for column 0, StaticText14 for column 7.
  for (int k = 0; k < rules::ColumnCount; ++k) Controls.BottomCells[k] = CellLabels[k];
  Controls.Levels = {StaticText6, StaticText5, StaticText4, StaticText3, StaticText2};
  Controls.Segments = {StaticText49, StaticText50, StaticText51, StaticText52,
                       StaticText53, StaticText54, StaticText55};
  Controls.Timer1 = Timer1;
}

void TForm1::CreateControls() {
  GroupBox1 = Create<kit::TGroupBox>("GroupBox1", this);
  GroupBox1->Left = designed::GroupBox1.Left;
  GroupBox1->Top = designed::GroupBox1.Top;
  GroupBox1->Width = designed::GroupBox1.Width;
  GroupBox1->Height = designed::GroupBox1.Height;
  GroupBox1->Caption = designed::GroupBox1.Caption;
  GroupBox1->Color = designed::GroupBox1.Color;

  for (const designed::Label& d : designed::Labels) {
    // GroupBox1 may be a label's parent, so it is created before this loop.
    kit::TWinControl* parent = d.Parent == designed::Parent::InGroupBox1
                                   ? static_cast<kit::TWinControl*>(GroupBox1)
                                   : this;
    auto* label = Create<kit::TStaticText>(d.Name, parent);
    label->Left = d.Left;
    label->Top = d.Top;
    label->Width = d.Width;
    label->Height = d.Height;
    label->Caption = d.Caption;
    label->Color = d.Color;
    label->Font.Color = d.FontColor;
    label->Alignment = d.Alignment;
    label->BorderStyle = d.BorderStyle;
    label->AutoSize = d.AutoSize;
    if (d.OnClick) {
      // A table row without a handler gives a label that ignores clicks. The handler is copied
      // into the lambda, but the form is held by pointer and must outlive the label's use of it.
      label->OnClick = [this, handler = d.OnClick](kit::TObject* sender) {
        (this->*handler)(sender);
      };
    }
    // Field says which StaticText member receives the label; the constructor's lists, the painting
    // and NewGame find it there.
    this->*d.Field = label;
  }

  Timer1 = Create<kit::TTimer>();
  Timer1->Enabled = designed::Timer1.Enabled;
  Timer1->Interval = designed::Timer1.Interval;
  Timer1->OnTimer = [this](kit::TObject* sender) { Timer1Timer(sender); };
}

void TForm1::FormShow(kit::TObject*) {
  for (kit::TStaticText* segment : Controls.Segments)
    segment->Height = designed::CountdownSegment.Height;
  for (kit::TStaticText* segment : Controls.Segments)
    segment->Width = designed::CountdownSegment.Width;
  Game.ColumnChosen = 0;
  Game.ChosenColumn = rules::NoColumn;
  // RenderBoard counts on from this value and does not reset it, so it must be 0 before the call
  // below.
  Game.CellIndex = 0;
  Game.TurnApplied = 0;
  Game.TickCount = 0;
  NewGame();
  RenderBoard();
}

// Restores the message strip, ends a pause and deals, but neither paints nor touches the turn's
// counters: FormShow clears those before the call and renders after it.
void TForm1::NewGame() {
  for (const designed::Layout& band : designed::MessageStrip) {
    kit::TStaticText* label = this->*band.Field;
    label->Height = band.Height;
    label->Width = band.Width;
    label->Top = band.Top;
    label->Left = band.Left;
  }
  StaticText56->Visible = false;
  Game.Paused = 0;
  Game.Board.Deal();
}

// Looks up the cell under the board's cursor and puts its caption and colours on StaticText56.
// CurColumn and CurRow must be on the board. A code with no table row leaves the template as it
// was.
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
      // The index runs row by row from the bottom: row 1, column 3 is 8 + 3 = 11, which is
      // StaticText18. The hidden row comes last, from 40 on, and this check keeps it out of the
      // labels.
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

// Colours the label alone, not the board or the template, so the next RenderBoard paints over it.
// With no column chosen nothing changes.
void TForm1::HighlightChosen() {
  if (Game.ChosenColumn >= 0 && Game.ChosenColumn < rules::ColumnCount) {
    Controls.BottomCells[static_cast<std::size_t>(Game.ChosenColumn)]->Color =
        rules::HighlightColor;
  }
}

// TurnApplied is read before the game acts, as the click itself may change it; the words come
// afterwards so that they carry the new score and caption.
void TForm1::ClickBottomCell(int column) {
  const bool scores = Game.TurnApplied == 0;  // otherwise the click only chooses
  Game.ClickBottomCell(column);
  Tell(scores ? Heard::ColumnAndCell : Heard::Column);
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
  // Other keys reach the game too but are not announced.
  if (Key == kit::vk::Left || Key == kit::vk::Right) Tell(Heard::ColumnAndCell);
}

void TForm1::StaticText60Click(kit::TObject*) {
  // Read before the call changes it, so that a second click during a pause says nothing.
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
