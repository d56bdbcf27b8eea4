#pragma once

#include <QColor>
#include <QPalette>

#include "kit/Colors.h"

namespace kit::qt {

// A colour value as Qt draws it; system colours come from the palette.
QColor ToQColor(TColor color, const QPalette& palette);

}  // namespace kit::qt
