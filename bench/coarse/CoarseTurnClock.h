#pragma once

#include <QLabel>
#include <QObject>
#include <QTimer>
#include <array>

#include "bench/baseline/LabelWindow.h"
#include "bench/geometry/DesignedGeometry.h"

// The game's turn on a QTimer of Qt's default coarse type, for comparison with the game's own
// clock: ticks 1 to 6, 500 ms apart, hide the bar's segments from the right, tick 7 refills it
// and shortens the interval to 100 ms, and tick 9 scrolls the board's captions down one row and
// restores 500 ms. Changing the interval restarts the timer from the tick, as the game's does.
// The first click in the window marks the label under it and starts the clock.
class CoarseTurnClock : public QObject {
 public:
  explicit CoarseTurnClock(LabelWindow& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Start(QPoint at);
  void Tick();
  void Scroll();

  LabelWindow& window_;
  std::array<QLabel*, bench::SegmentCount> segments_{};
  std::array<QLabel*, bench::CellCount> cells_{};
  QTimer timer_;
  int tickCount_ = 0;
};
