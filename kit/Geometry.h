#pragma once

#include <algorithm>
#include <vector>

namespace kit {

// A rectangle of whole pixels in a window's client area.
struct Rect {
  int Left = 0, Top = 0, Width = 0, Height = 0;

  int Right() const { return Left + Width; }  // one past the last column
  int Bottom() const { return Top + Height; }
  bool Empty() const { return Width <= 0 || Height <= 0; }
  bool Contains(int x, int y) const { return x >= Left && x < Right() && y >= Top && y < Bottom(); }
  bool Contains(const Rect& other) const {
    return other.Empty() || (other.Left >= Left && other.Top >= Top && other.Right() <= Right() &&
                             other.Bottom() <= Bottom());
  }
  bool Intersects(const Rect& other) const {
    return !Empty() && !other.Empty() && other.Left < Right() && Left < other.Right() &&
           other.Top < Bottom() && Top < other.Bottom();
  }
  Rect Intersected(const Rect& other) const {
    const int left = std::max(Left, other.Left), top = std::max(Top, other.Top);
    const int right = std::min(Right(), other.Right()), bottom = std::min(Bottom(), other.Bottom());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
  }
  Rect United(const Rect& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    const int left = std::min(Left, other.Left), top = std::min(Top, other.Top);
    return {left, top, std::max(Right(), other.Right()) - left,
            std::max(Bottom(), other.Bottom()) - top};
  }
  Rect Translated(int dx, int dy) const { return {Left + dx, Top + dy, Width, Height}; }
  Rect Inset(int by) const { return {Left + by, Top + by, Width - 2 * by, Height - 2 * by}; }
  bool operator==(const Rect&) const = default;
};

// A window where the whole of it lies inside area, a screen's room for windows: where it is, if it
// does, else moved just enough; one larger than the area lies against its left or top.
inline Rect KeptInside(Rect window, const Rect& area) {
  window.Left = std::max(area.Left, std::min(window.Left, area.Right() - window.Width));
  window.Top = std::max(area.Top, std::min(window.Top, area.Bottom() - window.Height));
  return window;
}

// What a window repaints: rectangles that may overlap.
using Region = std::vector<Rect>;

inline Rect BoundsOf(const Region& region) {
  Rect bounds;
  for (const Rect& rect : region) bounds = bounds.United(rect);
  return bounds;
}

inline bool Intersects(const Region& region, const Rect& rect) {
  return std::any_of(region.begin(), region.end(),
                     [&](const Rect& part) { return part.Intersects(rect); });
}

}  // namespace kit
