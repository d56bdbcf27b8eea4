#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <string>

#include "bench/floor/FloorWindow.h"

// Exactly the visible changes of the game's turn, on a precise QTimer: ticks 1 to 6, 500 ms
// apart, hide the bar's segments from the right; tick 7 refills the bar and shortens the
// interval to 100 ms; tick 9 scrolls the board (each row takes the captions and colours of the
// row above, a fresh random row enters at the top, the chosen bottom cell keeps its highlight),
// raises the five levels, changes the score and writes the chosen column into the title, then
// restores 500 ms. The first click on a bottom cell, which the window takes, chooses its column
// and starts the clock.
class FloorTurn : public QObject {
 public:
  explicit FloorTurn(FloorWindow& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Cell {
    std::string Caption;
    kit::TColor Background, TextColor;
  };

  void Start(int column);
  void Tick();
  void Scroll();
  Cell RandomCell() const;

  FloorWindow& window_;
  std::array<FloorLabel*, bench::SegmentCount> segments_{};
  std::array<FloorLabel*, bench::CellCount> cells_{};
  std::array<Cell, bench::CellCount> board_{};
  std::array<FloorLabel*, 5> levels_{};
  FloorLabel* score_;
  kit::TColor highlight_;
  QTimer timer_;
  int tickCount_ = 0;
  int chosen_ = -1;
};
