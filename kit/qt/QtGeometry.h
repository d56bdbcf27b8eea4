#pragma once

#include <QRect>

#include "kit/Geometry.h"

namespace kit::qt {

inline QRect ToQRect(const Rect& rect) { return {rect.Left, rect.Top, rect.Width, rect.Height}; }
inline Rect FromQRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace kit::qt
