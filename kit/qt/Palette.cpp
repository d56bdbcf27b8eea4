#include "kit/qt/Palette.h"

#include "kit/DesignPalette.h"

namespace kit::qt {

QPalette DesignPalette() {
  const QColor face = ToQColor(DesignFace);
  const QColor mid(0xb8, 0xb8, 0xb8);  // Qt's own, between the face and the shadow
  // Window text, button, light, dark, mid, text, bright text, base, window.
  return QPalette(ToQColor(clWindowText), face, ToQColor(clBtnHighlight), ToQColor(clBtnShadow),
                  mid, ToQColor(clWindowText), Qt::white, Qt::white, face);
}

QColor ToQColor(TColor color) {
  const TColor drawn = DesignColor(color);
  return QColor(RedOf(drawn), GreenOf(drawn), BlueOf(drawn));
}

}  // namespace kit::qt
