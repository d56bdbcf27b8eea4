#pragma once

#include <QColor>
#include <QPalette>

#include "kit/Colors.h"

namespace kit::qt {

// The light palette that the design's fixed light backgrounds were chosen against, Qt's own
// default. The windows take it whatever the desktop's scheme, so that text in clWindowText and
// the group box's etched frame stay readable on them under a dark scheme too.
QPalette DesignPalette();

// A colour value as Qt draws it; system colours come from the palette.
QColor ToQColor(TColor color, const QPalette& palette);

}  // namespace kit::qt
