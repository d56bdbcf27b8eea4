#include "bench/floor/FloorLabel.h"

#include <QPainter>

FloorLabel::FloorLabel(QString caption, QColor background, QColor text, bool bordered,
                       bool centered, QWidget* parent)
    : QWidget(parent),
      caption_(std::move(caption)),
      background_(background),
      text_(text),
      bordered_(bordered),
      centered_(centered) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FloorLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void FloorLabel::SetBackground(const QColor& color) {
  if (color == background_) return;
  background_ = color;
  update();
}

void FloorLabel::SetTextColor(const QColor& color) {
  if (color == text_) return;
  text_ = color;
  update();
}

void FloorLabel::SetDrawn(bool drawn) {
  if (drawn == drawn_) return;
  drawn_ = drawn;
  setAttribute(Qt::WA_OpaquePaintEvent, drawn);
  update();
}

void FloorLabel::paintEvent(QPaintEvent*) {
  if (!drawn_) return;
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  QRect text = rect();
  if (bordered_) {
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    text.adjust(1, 1, -1, -1);
  }
  painter.setPen(text_);
  painter.drawText(
      text, Qt::AlignTop | Qt::TextSingleLine | (centered_ ? Qt::AlignHCenter : Qt::AlignLeft),
      caption_);
}
