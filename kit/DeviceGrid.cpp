/*
 * Maps client pixels to device pixels and back through a table of starts for each axis. Note
 * gathers the lines as they are drawn and only marks the axes stale; the mapping keeps its old
 * places until Relay or Lay makes them again.
 */
#include "kit/DeviceGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kit {
namespace {

// Halves away from zero upwards, as the page's Math.round does.
int Rounded(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

// A scale whose lines would take more than the whole axis draws every pixel at its own place.
DeviceAxis::DeviceAxis(int size, double scale, const std::vector<int>& lines) {
  std::vector<char> isLine(static_cast<std::size_t>(std::max(size, 0)));
  int count = 0;
  for (const int x : lines) {
    // The exchange counts a line given twice only once; lines outside the axis are skipped.
    if (x >= 0 && x < size) count += !std::exchange(isLine[static_cast<std::size_t>(x)], 1);
  }
  const int line = std::max(1, Rounded(scale));
  const int rest = Rounded(size * scale) - line * count;
  starts_.resize(static_cast<std::size_t>(size) + 1);
  int before = 0;  // lines before x
  // With size 10, scale 1.5 and a line at 3, line is 2 and rest 13 over nine pixels: pixel 3
  // starts at 4, pixel 4 at 2 + 4 = 6, and the end is 15.
  for (int x = 0; x <= size; ++x) {
    starts_[static_cast<std::size_t>(x)] =
        rest < 0
            ? Rounded(x * scale)
            : line * before +
                  (size > count ? Rounded(static_cast<double>(x - before) * rest / (size - count))
                                : 0);
    if (x < size && isLine[static_cast<std::size_t>(x)]) ++before;
  }
}

int DeviceAxis::operator[](int client) const {
  const int last = static_cast<int>(starts_.size()) - 1;
  // A place outside the window goes to its nearest edge, so rectangles are cut to the window.
  return starts_[static_cast<std::size_t>(std::clamp(client, 0, last))];
}

int DeviceAxis::ClientAt(int device) const {
  if (device < 0 || device >= Size()) return -1;
  // The last client pixel that starts at or before device: with starts 0, 1, 3, 4, 6, device 5
  // gives 3.
  return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), device) -
                          starts_.begin()) -
         1;
}

bool DeviceGrid::Lay(int width, int height, double scale) {
  width_ = width;
  height_ = height;
  scale_ = scale;
  stale_ = true;
  return Relay();
}

bool DeviceGrid::Note(const Rect& fill) {
  const auto note = [](std::vector<int>& lines, int at) {
    if (std::find(lines.begin(), lines.end(), at) != lines.end()) return false;
    lines.push_back(at);
    return true;
  };
  bool fresh = false;
  // note stands before the || so that it runs whatever fresh holds.
  if (fill.Width == 1) fresh = note(columns_, fill.Left) || fresh;
  if (fill.Height == 1) fresh = note(rows_, fill.Top) || fresh;
  stale_ = stale_ || fresh;
  return fresh;
}

bool DeviceGrid::Relay() {
  if (!std::exchange(stale_, false)) return false;
  DeviceAxis x(width_, scale_, columns_), y(height_, scale_, rows_);
  // New lines can leave the axes equal, as at a whole scale, and then nothing counts as changed.
  if (x == x_ && y == y_) return false;
  x_ = std::move(x);
  y_ = std::move(y);
  return true;
}

Rect DeviceGrid::ToDevice(const Rect& rect) const {
  // Sizes come from the mapped edges, so rectangles that touch in client pixels still touch on the
  // device.
  const int left = x_[rect.Left], top = y_[rect.Top];
  return {left, top, x_[rect.Right()] - left, y_[rect.Bottom()] - top};
}

namespace {

// The client pixels, first and how many, that hold the device pixels from first to end.
std::pair<int, int> ClientSpan(const DeviceAxis& axis, int first, int end) {
  first = std::max(first, 0);
  end = std::min(end, axis.Size());
  if (first >= end) return {0, 0};
  const int from = axis.ClientAt(first);
  // end is exclusive, so the last pixel held is the one at end - 1.
  return {from, axis.ClientAt(end - 1) + 1 - from};
}

}  // namespace

Rect DeviceGrid::ToClient(const Rect& device) const {
  const auto [left, width] = ClientSpan(x_, device.Left, device.Right());
  const auto [top, height] = ClientSpan(y_, device.Top, device.Bottom());
  return {left, top, width, height};
}

}  // namespace kit
