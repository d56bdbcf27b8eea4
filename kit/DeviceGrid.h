#pragma once

#include <vector>

#include "kit/Geometry.h"

namespace kit {

// Where the client pixels of a window lie on a screen's device pixels, at a scale of device
// pixels a client pixel that need not be whole. Along each axis a line (a column or row where a
// fill one client pixel wide or high was drawn, as Canvas takes it) is the same whole number of
// device pixels everywhere, at least one; the other pixels share the rest, so that the window is
// as large as the scale makes it. At a whole scale every pixel is that many device pixels.
class DeviceAxis {
 public:
  DeviceAxis() : starts_{0} {}
  // lines: where they are, in any order.
  DeviceAxis(int size, double scale, const std::vector<int>& lines);

  // The device pixel where a client pixel begins; size gives the axis's end.
  int operator[](int client) const;
  int Size() const { return starts_.back(); }
  // The client pixel that holds a device pixel; -1 outside the window.
  int ClientAt(int device) const;
  bool operator==(const DeviceAxis&) const = default;

 private:
  std::vector<int> starts_;
};

// A window's grid: the lines it has drawn so far, and both axes at its scale.
class DeviceGrid {
 public:
  // The grid for a client area of that size at a scale; whether it changed.
  bool Lay(int width, int height, double scale);
  // A fill, whose lines the grid keeps; whether it drew a line where none was before, which
  // changes the grid.
  bool Note(const Rect& fill);
  // The axes again, for lines noted since they were laid; whether they changed.
  bool Relay();

  double Scale() const { return scale_; }
  const DeviceAxis& X() const { return x_; }
  const DeviceAxis& Y() const { return y_; }
  Rect ToDevice(const Rect& rect) const;
  // The client pixels that hold any device pixel of a rectangle, inside the window: what a
  // platform's repaint of device pixels asks to be drawn.
  Rect ToClient(const Rect& device) const;

 private:
  std::vector<int> columns_, rows_;  // where lines are
  int width_ = 0, height_ = 0;
  double scale_ = 1;
  bool stale_ = false;  // lines noted, or a size or scale laid, since the axes were made
  DeviceAxis x_, y_;
};

}  // namespace kit
