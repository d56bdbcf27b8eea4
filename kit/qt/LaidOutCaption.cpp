#include "kit/qt/LaidOutCaption.h"

#include <QHash>
#include <QStaticText>
#include <QTextOption>

namespace kit::qt {
namespace {

// Past this many layouts, those not drawn since the last sweep go: the levels and the score
// take new numbers every turn, the cells the same few codes.
constexpr qsizetype SweepAbove = 64;

struct Key {
  QString Caption;
  int Width;
  Qt::Alignment Alignment;
  QFont Font;

  bool operator==(const Key& other) const {
    return Width == other.Width && Alignment == other.Alignment && Caption == other.Caption &&
           Font == other.Font;
  }
};

size_t qHash(const Key& key, size_t seed = 0) {
  return qHashMulti(seed, key.Caption, key.Width, key.Alignment.toInt());
}

struct Layout {
  QStaticText Text;
  bool Drawn = true;  // since the last sweep
};

QStaticText LayOut(const Key& key) {
  QStaticText text(key.Caption);
  text.setTextFormat(Qt::PlainText);
  text.setTextWidth(key.Width);
  QTextOption option(key.Alignment);
  option.setWrapMode(QTextOption::NoWrap);
  text.setTextOption(option);
  text.prepare(QTransform(), key.Font);
  return text;
}

// The layout stays in the cache until a sweep finds it not drawn: a pointer, not a reference,
// so that no compiler takes it for one into the key.
const QStaticText* LaidOut(Key key) {
  static QHash<Key, Layout> layouts;
  auto found = layouts.find(key);
  if (found == layouts.end()) {
    if (layouts.size() > SweepAbove) {
      layouts.removeIf([](const auto& entry) { return !entry.value().Drawn; });
      for (Layout& layout : layouts) layout.Drawn = false;
    }
    QStaticText text = LayOut(key);
    found = layouts.insert(std::move(key), {std::move(text)});
  }
  found->Drawn = true;
  return &found->Text;
}

}  // namespace

// A caption that does not fit is clipped to the box, as drawText clips it.
void DrawCaption(QPainter& painter, const QRect& box, Qt::Alignment alignment,
                 const QString& caption, const QFont& font) {
  const QStaticText* text = LaidOut({caption, box.width(), alignment, font});
  QSizeF size = text->size();
  const bool clipped = size.width() > box.width() || size.height() > box.height();
  if (clipped) {
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
  }
  if (painter.font() != font) painter.setFont(font);
  painter.drawStaticText(box.topLeft(), *text);
  if (clipped) painter.restore();
}

}  // namespace kit::qt
