#include "kit/qt/Palette.h"

namespace kit::qt {

QColor ToQColor(TColor color, const QPalette& palette) {
  switch (color) {
    case clWindowText: return palette.color(QPalette::Active, QPalette::WindowText);
    case clBtnFace: return palette.color(QPalette::Active, QPalette::Button);
    default: break;
  }
  if (IsSystemColor(color)) return palette.color(QPalette::Active, QPalette::Window);
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

}  // namespace kit::qt
