#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace kit::qt {

// Draws a caption on one line at the top of box, aligned as given, as QPainter::drawText does,
// from a layout kept for each caption, width, alignment and font: the board's cells take the
// same few captions turn after turn, and shaping a text costs more than drawing it.
void DrawCaption(QPainter& painter, const QRect& box, Qt::Alignment alignment,
                 const QString& caption, const QFont& font);

}  // namespace kit::qt
