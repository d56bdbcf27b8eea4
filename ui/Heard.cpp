// What a screen reader user hears of the main window's events: a few words each, in the game's
// own words, so that a turn is heard as one short line and nothing drowns the next.
#include "kit/Application.h"
#include "kit/SysUtils.h"
#include "ui/Quandrela.h"

// The words are made only when a screen reader listens: without one this costs nothing.
void TForm1::Tell(Heard what) {
  if (ScreenReaderListens()) Announce(Words(what));
}

std::string TForm1::Words(Heard what) const {
  const bool chosen = Game.ChosenColumn >= 0 && Game.ChosenColumn < rules::ColumnCount;
  switch (what) {
    case Heard::Column:
      return chosen ? "Column " + kit::IntToStr(Game.ChosenColumn) : "No column";
    case Heard::ColumnAndCell:
      return Words(Heard::Column) + ", " + Words(Heard::Cell);
    case Heard::Cell:
      return chosen ? CellWords() : "Score " + Controls.Score->Caption.Get();
    case Heard::Pause:
      return "Pause";
    case Heard::Continue:
      return "Continue";
  }
  return {};
}

// The cell at the bottom of the chosen column, which has just been scored, and the new score;
// after an "End" the cell says it all.
std::string TForm1::CellWords() const {
  const std::string& cell =
      Controls.BottomCells[static_cast<std::size_t>(Game.ChosenColumn)]->Caption.Get();
  if (kit::Application->Terminated()) return cell;
  return cell + ", score " + Controls.Score->Caption.Get();
}
