#include "bench/coarse/CoarseTurnClock.h"

#include <QMouseEvent>

#include "kit/qt/Palette.h"
#include "rules/GameState.h"

namespace {

constexpr int TurnInterval = 500;  // ms, ticks 1 to 7
constexpr int FinalInterval = 100;  // ms, ticks 8 and 9
constexpr int RefillTick = 7;
constexpr int LastTick = 9;
constexpr int RowLength = 8;

void Fill(QLabel& label, kit::TColor color) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, kit::qt::ToQColor(color, palette));
  label.setPalette(palette);
  label.setAutoFillBackground(true);
}

}  // namespace

CoarseTurnClock::CoarseTurnClock(LabelWindow& window) : window_(window) {
  auto segments = bench::Segments();
  for (std::size_t i = 0; i < segments.size(); ++i) {
    segments_[i] = window.Label(segments[i]->Name);
    segments_[i]->setGeometry(bench::SegmentRect(*segments[i]));
    Fill(*segments_[i], segments[i]->Color);
  }
  auto cells = bench::Cells();
  for (std::size_t i = 0; i < cells.size(); ++i) cells_[i] = window.Label(cells[i]->Name);
  timer_.setTimerType(Qt::CoarseTimer);
  timer_.setInterval(TurnInterval);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  window.installEventFilter(this);
}

bool CoarseTurnClock::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && !timer_.isActive()) {
    Start(static_cast<QMouseEvent*>(event)->position().toPoint());
  }
  return false;
}

void CoarseTurnClock::Start(QPoint at) {
  if (auto* label = qobject_cast<QLabel*>(window_.childAt(at))) Fill(*label, rules::HighlightColor);
  timer_.start();
}

void CoarseTurnClock::Tick() {
  ++tickCount_;
  if (tickCount_ <= RefillTick) segments_[segments_.size() - tickCount_]->hide();
  if (tickCount_ == RefillTick) {
    timer_.setInterval(FinalInterval);
    for (QLabel* segment : segments_) segment->show();
  }
  if (tickCount_ == LastTick) {
    Scroll();
    timer_.setInterval(TurnInterval);
    tickCount_ = 0;
  }
}

// Each row takes the captions of the row above it; the top row takes the old bottom row's.
void CoarseTurnClock::Scroll() {
  QStringList captions;
  for (QLabel* cell : cells_) captions << cell->text();
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->setText(captions[static_cast<qsizetype>((i + RowLength) % cells_.size())]);
  }
}
