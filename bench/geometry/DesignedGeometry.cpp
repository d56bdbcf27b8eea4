#include "bench/geometry/DesignedGeometry.h"

#include <stdexcept>
#include <string>

#include "kit/Controls.h"

namespace bench {
namespace {

constexpr int FirstCell = 7;
constexpr int FirstSegment = 49;

const designed::Label& Numbered(int number) {
  return FindLabel("StaticText" + std::to_string(number));
}

}  // namespace

QSize ClientSize() {
  kit::FrameSize frame;
  return {designed::Form1.Width - frame.Left - frame.Right,
          designed::Form1.Height - frame.Top - frame.Bottom};
}

QRect ClientRect(const designed::Label& label) {
  QRect rect(label.Left, label.Top, label.Width, label.Height);
  if (label.Parent == designed::Parent::InGroupBox1) {
    rect.translate(designed::GroupBox1.Left, designed::GroupBox1.Top);
  }
  return rect;
}

const designed::Label& FindLabel(std::string_view name) {
  for (const designed::Label& label : designed::Labels) {
    if (label.Name == name) return label;
  }
  throw std::invalid_argument("no designed label " + std::string(name));
}

std::array<const designed::Label*, CellCount> Cells() {
  std::array<const designed::Label*, CellCount> cells{};
  for (int i = 0; i < CellCount; ++i) cells[i] = &Numbered(FirstCell + i);
  return cells;
}

std::array<const designed::Label*, SegmentCount> Segments() {
  std::array<const designed::Label*, SegmentCount> segments{};
  for (int i = 0; i < SegmentCount; ++i) segments[i] = &Numbered(FirstSegment + i);
  return segments;
}

QRect SegmentRect(const designed::Label& segment) {
  QRect rect = ClientRect(segment);
  rect.setSize({designed::CountdownSegment.Width, designed::CountdownSegment.Height});
  return rect;
}

const designed::Label& BandLabel(const designed::Layout& band) {
  for (const designed::Label& label : designed::Labels) {
    if (label.Field == band.Field) return label;
  }
  throw std::invalid_argument("a band of the message strip with no designed label");
}

QRect BandRect(const designed::Layout& band) {
  designed::Label moved = BandLabel(band);
  moved.Left = band.Left;
  moved.Top = band.Top;
  moved.Width = band.Width;
  moved.Height = band.Height;
  return ClientRect(moved);
}

}  // namespace bench
