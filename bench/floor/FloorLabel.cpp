#include "bench/floor/FloorLabel.h"

namespace {

kit::Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

FloorLabel::FloorLabel(std::string caption, kit::TColor background, kit::TColor text, bool bordered,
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

void FloorLabel::DrawOnWindow(QWidget* window, kit::Repaints& repaints) {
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

void FloorLabel::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Repaint();
}

void FloorLabel::SetBackground(kit::TColor color) {
  if (color == background_) return;
  background_ = color;
  Repaint();
}

void FloorLabel::SetTextColor(kit::TColor color) {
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
    if (auto asked = repaints_->Ask(ToRect(client_))) {
      surface_->update(asked->Left, asked->Top, asked->Width, asked->Height);
    }
  } else {
    surface_->update(OnSurface());
  }
}

// A border is the label's rectangle in black with its inside in the background: two fills. The
// caption is laid out only when the repaint reaches inside the border.
void FloorLabel::Paint(kit::qt::QtCanvas& canvas, const QRegion& region) const {
  if (!drawn_) return;
  const QRect box = OnSurface();
  QRect text = box;
  if (bordered_) {
    canvas.FillRect(ToRect(box), kit::clBlack);
    text.adjust(1, 1, -1, -1);
  }
  canvas.FillRect(ToRect(text), background_);
  if (!region.intersects(text)) return;
  canvas.DrawText(ToRect(text), ToRect(text), caption_,
                  centered_ ? kit::TAlignment::taCenter : kit::TAlignment::taLeftJustify, text_);
}
