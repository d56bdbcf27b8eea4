#include "bench/floor/FloorWindow.h"

#include <QPainter>
#include <stdexcept>

#include "kit/qt/Palette.h"

namespace {

constexpr std::string_view TemplateLabel = "StaticText56";

}  // namespace

FloorWindow::FloorWindow()
    : background_(kit::qt::ToQColor(designed::Form1.Color, palette())),
      boxBackground_(kit::qt::ToQColor(designed::GroupBox1.Color, palette())) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setWindowTitle(QString::fromUtf8(designed::Form1.Caption));
  move(designed::Form1.Left, designed::Form1.Top);
  setFixedSize(bench::ClientSize());
  for (const designed::Label& d : designed::Labels) {
    auto* label =
        new FloorLabel(QString::fromUtf8(d.Caption), kit::qt::ToQColor(d.Color, palette()),
                       kit::qt::ToQColor(d.FontColor, palette()),
                       d.BorderStyle == kit::TStaticBorderStyle::sbsSingle,
                       d.Alignment == kit::TAlignment::taCenter, this);
    label->setGeometry(bench::ClientRect(d));
    if (d.Name == TemplateLabel) label->SetDrawn(false);
    labels_.emplace(d.Name, label);
  }
  for (const designed::Label* segment : bench::Segments()) {
    Label(segment->Name)->setGeometry(bench::SegmentRect(*segment));
  }
  for (const designed::Layout& band : designed::MessageStrip) {
    Label(bench::BandLabel(band).Name)->setGeometry(bench::BandRect(band));
  }
}

FloorLabel* FloorWindow::Label(std::string_view name) const {
  auto found = labels_.find(name);
  if (found == labels_.end()) throw std::invalid_argument("no label " + std::string(name));
  return found->second;
}

void FloorWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  painter.fillRect(designed::GroupBox1.Left, designed::GroupBox1.Top, designed::GroupBox1.Width,
                   designed::GroupBox1.Height, boxBackground_);
}
