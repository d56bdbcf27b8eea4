#include "kit/qt/Palette.h"

namespace kit::qt {

QPalette DesignPalette() {
  const QColor face(0xef, 0xef, 0xef);
  // Window text, button, light, dark, mid, text, bright text, base, window.
  return QPalette(Qt::black, face, Qt::white, QColor(0x9f, 0x9f, 0x9f), QColor(0xb8, 0xb8, 0xb8),
                  Qt::black, Qt::white, Qt::white, face);
}

QColor ToQColor(TColor color, const QPalette& palette) {
  switch (color) {
    case clWindowText: return palette.color(QPalette::Active, QPalette::WindowText);
    case clBtnFace: return palette.color(QPalette::Active, QPalette::Button);
    case clBtnShadow: return palette.color(QPalette::Active, QPalette::Dark);
    case clBtnHighlight: return palette.color(QPalette::Active, QPalette::Light);
    default: break;
  }
  if (IsSystemColor(color)) return palette.color(QPalette::Active, QPalette::Window);
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

}  // namespace kit::qt
