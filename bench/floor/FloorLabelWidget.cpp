#include "bench/floor/FloorLabelWidget.h"

FloorLabelWidget::FloorLabelWidget(FloorLabel& label, QWidget* parent)
    : QWidget(parent), label_(label) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  label.DrawOn(this, true);
}

void FloorLabelWidget::paintEvent(QPaintEvent*) {
  label_.Repainted();
  if (!label_.Drawn()) return;
  QPainter painter(this);
  label_.Paint(painter);
}
