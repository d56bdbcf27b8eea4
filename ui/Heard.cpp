// What a screen reader user hears of the main window's events: a few words each, in the game's
// own words, so that a turn is heard as one short line and nothing drowns the next; and how the
// game ended, in a sentence.
#include "kit/Application.h"
#include "kit/SysUtils.h"
#include "ui/Quandrela.h"

// The words are made only when a screen reader listens: without one this costs nothing.
void TForm1::Tell(Heard what) {
  if (ScreenReaderListens()) Announce(Words(what));
}

// Each a whole sentence of the player's language, its numbers and captions in place.
std::string TForm1::Words(Heard what) const {
  using kit::Sentence, kit::Translated;
  const bool chosen = Game.ChosenColumn >= 0 && Game.ChosenColumn < rules::ColumnCount;
  const std::string column = kit::IntToStr(Game.ChosenColumn);
  const std::string& score = Controls.Score->Caption.Get();
  switch (what) {
    case Heard::Column:
      return chosen ? Sentence(Translated("Column %1$d"), {column}) : Translated("No column");
    case Heard::ColumnAndCell:
      if (!chosen) return Sentence(Translated("No column, score %1$s"), {score});
      // After an "End" the cell says it all.
      if (kit::Application->Terminated()) {
        return Sentence(Translated("Column %1$d, %2$s"), {column, ChosenCell()});
      }
      // Translators: said by a screen reader as the player chooses a column: its number (0 to
      // 7), the caption of its bottom cell as the window shows it ("+5", "T", "End"), which
      // stays as it is, and the new score. Short, numbers as digits.
      return Sentence(Translated("Column %1$d, %2$s, score %3$s"), {column, ChosenCell(), score});
    case Heard::Cell:
      if (!chosen) return Sentence(Translated("Score %1$s"), {score});
      if (kit::Application->Terminated()) return ChosenCell();
      return Sentence(Translated("%1$s, score %2$s"), {ChosenCell(), score});
    case Heard::Pause:
      return Translated("Pause");
    case Heard::Continue:
      return Translated("Continue");
  }
  return {};
}

// Once the game has ended: the score it ended with, and the cell that ended it, if one did.
std::string TForm1::Outcome() const {
  using kit::IntToStr, kit::Sentence, kit::Translated;
  if (Controls.Score->Caption.Get() == "End") {
    // Translators: shown and read once the game has ended on a cell: the cell's caption as the
    // window shows it ("End"), which stays as it is, its column (0 to 7) and the score before it.
    return Sentence(Translated("The game ended on %1$s in column %2$d, with a score of %3$d."),
                    {ChosenCell(), IntToStr(Game.ChosenColumn), IntToStr(Game.ScoreBeforeEnd)});
  }
  // Translators: shown and read once the player has ended the game by Exit or the close box.
  return Sentence(Translated("You left the game with a score of %1$s."),
                  {Controls.Score->Caption.Get()});
}

// The caption of the cell at the bottom of the chosen column, which has just been scored.
const std::string& TForm1::ChosenCell() const {
  return Controls.BottomCells[static_cast<std::size_t>(Game.ChosenColumn)]->Caption.Get();
}
