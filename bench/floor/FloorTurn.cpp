#include "bench/floor/FloorTurn.h"

#include <QMouseEvent>
#include <QRandomGenerator>

#include "rules/CellCodes.h"
#include "rules/GameState.h"

namespace {

constexpr int TurnInterval = 500;   // ms, ticks 1 to 7
constexpr int FinalInterval = 100;  // ms, ticks 8 and 9
constexpr int RefillTick = 7;
constexpr int LastTick = 9;
constexpr int RowLength = rules::ColumnCount;
constexpr std::array LevelNames = {"StaticText6", "StaticText5", "StaticText4", "StaticText3",
                                   "StaticText2"};  // bottom one first

}  // namespace

FloorTurn::FloorTurn(FloorWindow& window)
    : window_(window), score_(window.Label("StaticText48")), highlight_(rules::HighlightColor) {
  auto segments = bench::Segments();
  for (std::size_t i = 0; i < segments.size(); ++i) segments_[i] = window.Label(segments[i]->Name);
  auto cells = bench::Cells();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells_[i] = window.Label(cells[i]->Name);
    board_[i] = {cells_[i]->Caption(), cells_[i]->Background(), cells_[i]->TextColor()};
  }
  for (std::size_t i = 0; i < LevelNames.size(); ++i) levels_[i] = window.Label(LevelNames[i]);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(TurnInterval);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  window.installEventFilter(this);
}

bool FloorTurn::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && chosen_ < 0) {
    QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    for (int column = 0; column < RowLength; ++column) {
      if (cells_[column]->Client().contains(at)) Start(column);
    }
  }
  return false;
}

void FloorTurn::Start(int column) {
  chosen_ = column;
  cells_[column]->SetBackground(highlight_);
  window_.setWindowTitle(QString::number(chosen_));
  timer_.start();
}

void FloorTurn::Tick() {
  ++tickCount_;
  if (tickCount_ < RefillTick) segments_[segments_.size() - tickCount_]->SetDrawn(false);
  if (tickCount_ == RefillTick) {
    timer_.setInterval(FinalInterval);
    for (FloorLabel* segment : segments_) segment->SetDrawn(true);
  }
  if (tickCount_ == LastTick) {
    Scroll();
    timer_.setInterval(TurnInterval);
    tickCount_ = 0;
  }
}

void FloorTurn::Scroll() {
  for (std::size_t i = 0; i + RowLength < board_.size(); ++i) board_[i] = board_[i + RowLength];
  for (std::size_t i = board_.size() - RowLength; i < board_.size(); ++i) board_[i] = RandomCell();
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->SetCaption(board_[i].Caption);
    cells_[i]->SetBackground(i == static_cast<std::size_t>(chosen_) ? highlight_
                                                                    : board_[i].Background);
    cells_[i]->SetTextColor(board_[i].TextColor);
  }
  for (FloorLabel* level : levels_)
    level->SetCaption(std::to_string(std::stoi(level->Caption()) + 1));
  score_->SetCaption(std::to_string(std::stoi(score_->Caption()) + 1));
  window_.setWindowTitle(QString::number(chosen_));
}

// A code as the game deals them, from its cell-code table.
FloorTurn::Cell FloorTurn::RandomCell() const {
  auto code =
      static_cast<rules::CellCode>(QRandomGenerator::global()->bounded(rules::DealtCodeCount));
  const rules::CellCodeRow* row = rules::FindCellCode(code);
  return {row->Caption, row->Background, row->TextColor};
}
