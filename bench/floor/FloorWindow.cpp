#include "bench/floor/FloorWindow.h"

#include <QPaintEvent>
#include <stdexcept>

#include "bench/floor/FloorLabelWidget.h"

namespace {

constexpr std::string_view TemplateLabel = "StaticText56";

}  // namespace

FloorWindow::FloorWindow(FloorWay way)
    : background_(designed::Form1.Color),
      box_(std::make_unique<FloorLabel>(std::string(), designed::GroupBox1.Color, kit::clBlack,
                                        false, false)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setWindowTitle(QString::fromUtf8(designed::Form1.Caption));
  move(designed::Form1.Left, designed::Form1.Top);
  setFixedSize(bench::ClientSize());
  QWidget* boxWidget = way == FloorWay::OneWidget ? nullptr : new FloorLabelWidget(*box_, this);
  if (!boxWidget) box_->DrawOnWindow(this, repaints_);
  box_->Place(QRect(designed::GroupBox1.Left, designed::GroupBox1.Top, designed::GroupBox1.Width,
                    designed::GroupBox1.Height));
  for (const designed::Label& d : designed::Labels) {
    auto label = std::make_unique<FloorLabel>(d.Caption, d.Color, d.FontColor,
                                              d.BorderStyle == kit::TStaticBorderStyle::sbsSingle,
                                              d.Alignment == kit::TAlignment::taCenter);
    if (way == FloorWay::OneWidget) {
      label->DrawOnWindow(this, repaints_);
    } else {
      bool inBox = way == FloorWay::InBox && d.Parent == designed::Parent::InGroupBox1;
      new FloorLabelWidget(*label, inBox ? boxWidget : this);
    }
    if (d.Name == TemplateLabel) label->SetDrawn(false);
    labels_.emplace(d.Name, label.get());
    stacked_.push_back(std::move(label));
    Place(d.Name, bench::ClientRect(d));
  }
  for (const designed::Label* segment : bench::Segments()) {
    Place(segment->Name, bench::SegmentRect(*segment));
  }
  for (const designed::Layout& band : designed::MessageStrip) {
    Place(bench::BandLabel(band).Name, bench::BandRect(band));
  }
}

FloorLabel* FloorWindow::Label(std::string_view name) const {
  auto found = labels_.find(name);
  if (found == labels_.end()) throw std::invalid_argument("no label " + std::string(name));
  return found->second;
}

void FloorWindow::Place(std::string_view name, const QRect& client) { Label(name)->Place(client); }

// The window's background, and the labels it draws itself (none, when each has a widget) that
// the repaint touches, the lowest first.
void FloorWindow::paintEvent(QPaintEvent* event) {
  repaints_.Drawn();
  grid_.Lay(width(), height(), devicePixelRatioF());
  QPainter painter(this);
  canvas_.PaintWith(&painter);
  const QRect all = event->rect();
  canvas_.FillRect({all.x(), all.y(), all.width(), all.height()}, background_);
  const QRegion& region = event->region();
  const QRect reach = region.boundingRect();
  auto paint = [&](const FloorLabel& label) {
    if (label.DrawsOn(this) && label.Drawn() && reach.intersects(label.Client()) &&
        region.intersects(label.Client()))
      label.Paint(canvas_, region);
  };
  paint(*box_);
  for (const auto& label : stacked_) paint(*label);
  canvas_.PaintWith(nullptr);
}
