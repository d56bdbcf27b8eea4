#pragma once

#include <QFont>
#include <QPainter>
#include <QStaticText>
#include <QWidget>
#include <string>

#include "kit/Canvas.h"
#include "kit/CaptionCache.h"

namespace kit::qt {

// The kit's canvas on a QPainter, in a widget's font, with each caption laid out and measured once.
class QtCanvas : public Canvas {
 public:
  explicit QtCanvas(const QWidget& widget);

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

  const QWidget& widget_;
  QFont font_;
  int lineHeight_;
  QPainter* painter_ = nullptr;
  CaptionCache<Caption> captions_;
};

}  // namespace kit::qt
