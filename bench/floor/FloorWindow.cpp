#include "bench/floor/FloorWindow.h"

#include <QPainter>
#include <stdexcept>

#include "kit/qt/Palette.h"

namespace {

constexpr std::string_view TemplateLabel = "StaticText56";

}  // namespace

// The labels of the group box are its children, as in the game: Qt works out what a repaint
// covers per parent, and 62 siblings on the window would cost it more than the game's tree.
FloorWindow::FloorWindow()
    : background_(kit::qt::ToQColor(designed::Form1.Color, palette())),
      box_(new FloorLabel({}, kit::qt::ToQColor(designed::GroupBox1.Color, palette()), {}, false,
                          false, this)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setWindowTitle(QString::fromUtf8(designed::Form1.Caption));
  move(designed::Form1.Left, designed::Form1.Top);
  setFixedSize(bench::ClientSize());
  box_->setGeometry(designed::GroupBox1.Left, designed::GroupBox1.Top, designed::GroupBox1.Width,
                    designed::GroupBox1.Height);
  for (const designed::Label& d : designed::Labels) {
    QWidget* parent =
        d.Parent == designed::Parent::InGroupBox1 ? static_cast<QWidget*>(box_) : this;
    auto* label =
        new FloorLabel(QString::fromUtf8(d.Caption), kit::qt::ToQColor(d.Color, palette()),
                       kit::qt::ToQColor(d.FontColor, palette()),
                       d.BorderStyle == kit::TStaticBorderStyle::sbsSingle,
                       d.Alignment == kit::TAlignment::taCenter, parent);
    if (d.Name == TemplateLabel) label->SetDrawn(false);
    labels_.emplace(d.Name, label);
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

void FloorWindow::Place(std::string_view name, const QRect& client) {
  FloorLabel* label = Label(name);
  label->setGeometry(label->parentWidget() == box_ ? client.translated(-box_->pos()) : client);
}

void FloorWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
}
