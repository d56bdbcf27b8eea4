#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QStaticText>
#include <QWidget>
#include <string>

#include "kit/CaptionCache.h"
#include "kit/DeviceGrid.h"
#include "kit/FrontEnd.h"

namespace kit::qt {

// The kit's canvas on a QPainter, in a widget's font, with each caption laid out and measured once.
// Every edge lies where the window's device grid puts it, so that at a scale that is no whole
// number every line is still one width.
class QtCanvas : public Canvas {
 public:
  QtCanvas(const QWidget& widget, DeviceGrid& grid);

  // Draws with painter until the next call; null between paints.
  void PaintWith(QPainter* painter) { painter_ = painter; }
  // The widget's font changed.
  void FontChanged();

  void FillRect(const Rect& rect, TColor color) override;
  void DrawText(const Rect& box, const Rect& clip, const std::string& text, TAlignment alignment,
                TColor color) override;
  int TextWidth(const std::string& text) override;
  int LineHeight() override { return lineHeight_; }

 private:
  struct Caption {
    QStaticText Layout;
    int Width;
  };
  const Caption& LaidOut(const std::string& text);

  // Device pixels in the widget's own, which Qt puts back on the same device pixels.
  QRectF Logical(const Rect& device) const;
  QPointF Logical(int x, int y) const;

  const QWidget& widget_;
  DeviceGrid& grid_;
  QFont font_;
  int lineHeight_;
  QPainter* painter_ = nullptr;
  CaptionCache<Caption> captions_;
};

// A colour as the design's light scheme draws it.
QColor ToQColor(TColor color);
// The design's light scheme as a widget's palette, whatever the desktop's.
QPalette DesignPalette();

inline QRect ToQRect(const Rect& rect) { return {rect.Left, rect.Top, rect.Width, rect.Height}; }
inline Rect FromQRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace kit::qt
