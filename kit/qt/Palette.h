#pragma once

#include <QColor>
#include <QPalette>

#include "kit/Colors.h"

namespace kit::qt {

// The design's light palette as Qt's: the windows take it whatever the desktop's scheme.
QPalette DesignPalette();

// A colour value as Qt draws it, system colours in the design's light scheme.
QColor ToQColor(TColor color);

}  // namespace kit::qt
