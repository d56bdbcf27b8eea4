#include "bench/floor/FloorLabel.h"

#include "kit/qt/LaidOutCaption.h"

FloorLabel::FloorLabel(QString caption, QColor background, QColor text, bool bordered,
                       bool centered)
    : caption_(std::move(caption)),
      background_(background),
      text_(text),
      bordered_(bordered),
      centered_(centered) {}

void FloorLabel::DrawOnWidget(QWidget* widget) {
  surface_ = widget;
  ownWidget_ = true;
  surface_->setAttribute(Qt::WA_OpaquePaintEvent, drawn_);
}

void FloorLabel::DrawOnWindow(QWidget* window, kit::qt::Repaints& repaints) {
  surface_ = window;
  repaints_ = &repaints;
}

void FloorLabel::Place(const QRect& client) {
  client_ = client;
  if (!ownWidget_) return;
  QWidget* parent = surface_->parentWidget();
  surface_->setGeometry(client.translated(-parent->mapTo(parent->window(), QPoint())));
}

QRect FloorLabel::OnSurface() const {
  return ownWidget_ ? QRect(QPoint(), client_.size()) : client_;
}

void FloorLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Repaint();
}

void FloorLabel::SetBackground(const QColor& color) {
  if (color == background_) return;
  background_ = color;
  Repaint();
}

void FloorLabel::SetTextColor(const QColor& color) {
  if (color == text_) return;
  text_ = color;
  Repaint();
}

// A label's own widget is opaque only while drawn: hidden, its parent shows through.
void FloorLabel::SetDrawn(bool drawn) {
  if (drawn == drawn_) return;
  drawn_ = drawn;
  if (ownWidget_) surface_->setAttribute(Qt::WA_OpaquePaintEvent, drawn);
  Repaint();
}

void FloorLabel::Repaint() {
  if (repaints_) {
    repaints_->Ask(client_);
  } else {
    surface_->update(OnSurface());
  }
}

// A border is the label's rectangle in black with its inside in the background: two fills. The
// caption is laid out only when the repaint reaches inside the border.
void FloorLabel::Paint(QPainter& painter, const QRegion& region) const {
  if (!drawn_) return;
  QRect box = OnSurface();
  QRect text = box;
  if (bordered_) {
    painter.fillRect(box, Qt::black);
    text.adjust(1, 1, -1, -1);
  }
  painter.fillRect(text, background_);
  if (!region.intersects(text)) return;
  painter.setPen(text_);
  kit::qt::DrawCaption(painter, text, centered_ ? Qt::AlignHCenter : Qt::AlignLeft, caption_,
                       surface_->font());
}
