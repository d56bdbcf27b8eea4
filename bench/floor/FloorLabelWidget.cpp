#include "bench/floor/FloorLabelWidget.h"

#include <QPaintEvent>

FloorLabelWidget::FloorLabelWidget(FloorLabel& label, QWidget* parent)
    : QWidget(parent), label_(label) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  label.DrawOnWidget(this);
}

void FloorLabelWidget::paintEvent(QPaintEvent* event) {
  if (!label_.Drawn()) return;
  grid_.Lay(width(), height(), devicePixelRatioF());
  QPainter painter(this);
  canvas_.PaintWith(&painter);
  label_.Paint(canvas_, event->region());
  canvas_.PaintWith(nullptr);
}
