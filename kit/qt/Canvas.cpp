/*
 * Draws fills and captions for the kit through a QPainter. Positions go through the window's
 * DeviceGrid to device pixels, and Logical divides them by the scale for Qt to multiply back.
 * Measuring and drawing share one cached layout per caption, so TextWidth needs no painter, while
 * FillRect and DrawText need PaintWith called first.
 */
#include "kit/qt/Canvas.h"

#include <QFontMetrics>
#include <QTextOption>

#include "kit/DesignPalette.h"

namespace kit::qt {

QColor ToQColor(TColor color) {
  const TColor drawn = DesignColor(color);
  return QColor(RedOf(drawn), GreenOf(drawn), BlueOf(drawn));
}

QPalette DesignPalette() {
  const QColor face = ToQColor(DesignFace);
  const QColor mid(0xb8, 0xb8, 0xb8);  // Qt's own, between the face and the shadow
  // Window text, button, light, dark, mid, text, bright text, base, window.
  return QPalette(ToQColor(clWindowText), face, ToQColor(clBtnHighlight), ToQColor(clBtnShadow),
                  mid, ToQColor(clWindowText), Qt::white, Qt::white, face);
}

QtCanvas::QtCanvas(const QWidget& widget, DeviceGrid& grid) : widget_(widget), grid_(grid) {
  FontChanged();
}

// At a scale of 1.5, a device left of 3 and width of 6 become 2 and 4; a left of 4 stays a
// fraction, 2.67.
QRectF QtCanvas::Logical(const Rect& device) const {
  const double k = grid_.Scale();
  return {device.Left / k, device.Top / k, device.Width / k, device.Height / k};
}

QPointF QtCanvas::Logical(int x, int y) const {
  return {grid_.X()[x] / grid_.Scale(), grid_.Y()[y] / grid_.Scale()};
}

// Cached layouts and widths belong to the old font, so they go with it. The constructor relies on
// this call to set lineHeight_.
void QtCanvas::FontChanged() {
  font_ = widget_.font();
  lineHeight_ = QFontMetrics(font_).height();
  captions_.Clear();
}

const QtCanvas::Caption& QtCanvas::LaidOut(const std::string& text) {
  return captions_.Of(text, [this](const std::string& utf8) {
    const QString caption = QString::fromStdString(utf8);
    QStaticText layout(caption);
    // Left to itself, QStaticText would guess whether a caption is rich text and could take its
    // characters for markup.
    layout.setTextFormat(Qt::PlainText);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.prepare(QTransform(), font_);
    return Caption{std::move(layout), QFontMetrics(font_).horizontalAdvance(caption)};
  });
}

void QtCanvas::FillRect(const Rect& rect, TColor color) {
  if (rect.Empty()) return;
  grid_.Note(rect);
  painter_->fillRect(Logical(grid_.ToDevice(rect)), ToQColor(color));
}

// A caption that does not fit in clip is clipped to it, as drawText clips it to its box.
void QtCanvas::DrawText(const Rect& box, const Rect& clip, const std::string& text,
                        TAlignment alignment, TColor color) {
  const Caption& caption = LaidOut(text);
  const QPointF at = Logical(CaptionLeft(box, caption.Width, alignment), box.Top);
  const QRectF within = Logical(grid_.ToDevice(clip));
  // Only a caption that sticks out of clip pays for a save and restore. The clip is intersected,
  // so whatever clip the painter already has still holds.
  const bool clipped = !within.contains(QRectF(at, caption.Layout.size()));
  if (clipped) {
    painter_->save();
    painter_->setClipRect(within, Qt::IntersectClip);
  }
  if (painter_->font() != font_) painter_->setFont(font_);
  painter_->setPen(ToQColor(color));
  painter_->drawStaticText(at, caption.Layout);
  if (clipped) painter_->restore();
}

int QtCanvas::TextWidth(const std::string& text) { return LaidOut(text).Width; }

}  // namespace kit::qt
