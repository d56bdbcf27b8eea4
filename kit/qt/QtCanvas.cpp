#include "kit/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QTextOption>

#include "kit/qt/Palette.h"

namespace kit::qt {
namespace {

// The levels and the score take a new number every turn, so past this many captions the
// layouts start again.
constexpr std::size_t KeptCaptions = 256;

QRect ToQRect(const Rect& rect) { return {rect.Left, rect.Top, rect.Width, rect.Height}; }

}  // namespace

QtCanvas::QtCanvas(const QWidget& widget) : widget_(widget) { FontChanged(); }

void QtCanvas::FontChanged() {
  font_ = widget_.font();
  lineHeight_ = QFontMetrics(font_).height();
  captions_.clear();
}

const QtCanvas::Caption& QtCanvas::LaidOut(const std::string& text) {
  auto known = captions_.find(text);
  if (known != captions_.end()) return known->second;
  if (captions_.size() >= KeptCaptions) captions_.clear();
  const QString caption = QString::fromStdString(text);
  QStaticText layout(caption);
  layout.setTextFormat(Qt::PlainText);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.prepare(QTransform(), font_);
  const int width = QFontMetrics(font_).horizontalAdvance(caption);
  return captions_.emplace(text, Caption{std::move(layout), width}).first->second;
}

void QtCanvas::FillRect(const Rect& rect, TColor color) {
  if (!rect.Empty()) painter_->fillRect(ToQRect(rect), ToQColor(color, widget_.palette()));
}

// A caption that does not fit in clip is clipped to it, as drawText clips it to its box.
void QtCanvas::DrawText(const Rect& box, const Rect& clip, const std::string& text,
                        TAlignment alignment, TColor color) {
  const Caption& caption = LaidOut(text);
  const QSizeF size = caption.Layout.size();
  QPointF at(box.Left, box.Top);
  if (alignment == TAlignment::taCenter) at.rx() += (box.Width - size.width()) / 2;
  const QRect within = ToQRect(clip);
  const bool clipped = !QRectF(within).contains(QRectF(at, size));
  if (clipped) {
    painter_->save();
    painter_->setClipRect(within, Qt::IntersectClip);
  }
  if (painter_->font() != font_) painter_->setFont(font_);
  painter_->setPen(ToQColor(color, widget_.palette()));
  painter_->drawStaticText(at, caption.Layout);
  if (clipped) painter_->restore();
}

int QtCanvas::TextWidth(const std::string& text) { return LaidOut(text).Width; }

}  // namespace kit::qt
