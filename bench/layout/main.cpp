// Prints, as JSON, what the bench runner needs to know about the main window: its client
// size, the board's cells (bottom row first), the countdown bar, the bottom level label, the
// colours that mark an "End" cell and the chosen bottom cell, all read from the game's own tables.
#include <QRect>
#include <iostream>
#include <sstream>
#include <string>

#include "bench/geometry/DesignedGeometry.h"
#include "rules/CellCodes.h"
#include "rules/GameState.h"

namespace {

std::string Json(const QRect& r) {
  std::ostringstream out;
  out << '[' << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ']';
  return out.str();
}

// Red, green and blue of a plain colour value 0x00BBGGRR.
std::string Rgb(kit::TColor color) {
  std::ostringstream out;
  out << '[' << (color & 0xFF) << ", " << ((color >> 8) & 0xFF) << ", " << ((color >> 16) & 0xFF)
      << ']';
  return out.str();
}

void Append(std::ostringstream& list, bool& first, const std::string& item) {
  list << (first ? "" : ", ") << item;
  first = false;
}

}  // namespace

int main() {
  QRect bar;
  for (const designed::Label* segment : bench::Segments()) bar |= bench::SegmentRect(*segment);

  std::ostringstream cells;
  bool firstCell = true;
  for (const designed::Label* cell : bench::Cells()) {
    Append(cells, firstCell, Json(bench::ClientRect(*cell)));
  }

  std::ostringstream endColors;
  bool firstColor = true;
  for (rules::CellCode code = 0; code < rules::CellCodeCount; ++code) {
    const rules::CellCodeRow* row = rules::FindCellCode(code);
    if (row->Effect.Kind == rules::EffectKind::End)
      Append(endColors, firstColor, Rgb(row->Background));
  }

  QSize client = bench::ClientSize();
  std::cout << "{\"client\": [" << client.width() << ", " << client.height() << "], "
            << "\"columns\": " << rules::ColumnCount << ", "
            << "\"cells\": [" << cells.str() << "], "
            << "\"bar\": " << Json(bar) << ", "
            << "\"bottomLevel\": " << Json(bench::ClientRect(bench::FindLabel("StaticText6")))
            << ", "
            << "\"endColors\": [" << endColors.str() << "], "
            << "\"highlight\": " << Rgb(rules::HighlightColor) << "}\n";
  return 0;
}
