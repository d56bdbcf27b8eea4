#include "kit/qt/ControlWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "kit/qt/Accessibility.h"
#include "kit/qt/Captions.h"
#include "kit/qt/LaidOutCaption.h"
#include "kit/qt/Palette.h"

namespace kit::qt {
namespace {

// A one-pixel line on the edge pixels of box, filled rather than stroked: a stroke lies half a
// pixel off the grid and moves by a device pixel at a scale factor of 2. Only the lines that
// the repaint covers are filled.
void DrawFrame(QPainter& painter, const QRect& box, const QColor& color, const QRegion& region) {
  for (QRect line : {QRect(box.left(), box.top(), box.width(), 1),
                     QRect(box.left(), box.bottom(), box.width(), 1),
                     QRect(box.left(), box.top(), 1, box.height()),
                     QRect(box.right(), box.top(), 1, box.height())}) {
    if (region.intersects(line)) painter.fillRect(line, color);
  }
}

}  // namespace

// The window draws its controls (see FormWindow::paintEvent): the widget itself paints nothing.
ControlWidget::ControlWidget(TControl& control, QWidget* parent, Repaints& repaints)
    : QWidget(parent),
      control_(control),
      holder_(dynamic_cast<const ControlWidget*>(parent)),
      repaints_(repaints) {
  setFocusPolicy(Qt::NoFocus);
  setUpdatesEnabled(false);
  control_.Peer = this;
  setGeometry(control_.Left, control_.Top, control_.Width, control_.Height);
  repaints_.Moved();
  ShowVisibility();
}

// A hidden control keeps its widget but draws nothing and lets the pointer through to what lies
// below. Hiding and showing the widget itself would make Qt ask the X server where the pointer
// is, a round trip for every segment of the countdown bar at each refill. Its bounds wait until
// it is shown again, since a control on screen that moves has what lay under it repainted.
void ControlWidget::ShowVisibility() {
  if (control_.Visible) Place();
  if (testAttribute(Qt::WA_TransparentForMouseEvents) == control_.Visible) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !control_.Visible);
  }
  Repaint();
}

void ControlWidget::Place() {
  QRect bounds(control_.Left, control_.Top, control_.Width, control_.Height);
  if (bounds == geometry()) return;
  Repaint();
  setGeometry(bounds);
  repaints_.Moved();
  Repaint();
}

QRect ControlWidget::InWindow() const {
  QRect bounds = geometry();
  if (holder_) bounds.translate(holder_->InWindow().topLeft());
  return bounds;
}

void ControlWidget::Repaint() { repaints_.Ask(InWindow()); }

ControlWidget::~ControlWidget() { control_.Peer = nullptr; }

// What a hidden control would show costs nothing until it is shown: the template label changes
// caption, colours and size for every cell painted.
void ControlWidget::Changed(Aspect aspect) {
  if (aspect != Aspect::Visible && !control_.Visible) return;
  switch (aspect) {
    case Aspect::Bounds:
      Place();
      break;
    case Aspect::Visible:
      ShowVisibility();
      break;
    case Aspect::Caption:
      Repaint();
      AnnounceNameChange(*this);
      break;
    case Aspect::Color:
    case Aspect::FontColor:
      Repaint();
      break;
  }
}

QColor ControlWidget::Resolve(TColor color) const { return ToQColor(color, palette()); }

int ControlWidget::LineHeight() const {
  if (!lineHeight_) lineHeight_ = QFontMetrics(font()).height();
  return *lineHeight_;
}

void ControlWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) lineHeight_.reset();
  QWidget::changeEvent(event);
}

void ControlWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  event->accept();
}

// A second press in quick succession is a press like any other, so rapid clicks each count.
void ControlWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  if (rect().contains(event->position().toPoint())) control_.Click();
}

void ControlWidget::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

LabelWidget::LabelWidget(TStaticText& label, QWidget* parent, Repaints& repaints)
    : ControlWidget(label, parent, repaints), label_(label) {}

void LabelWidget::Changed(Aspect aspect) {
  if (aspect == Aspect::Caption && label_.AutoSize) {
    label_.Width = CaptionWidth() + 4;
    label_.Height = LineHeight() + 4;
  }
  if (aspect == Aspect::Caption || aspect == Aspect::Color || aspect == Aspect::FontColor) {
    look_.reset();
  }
  ControlWidget::Changed(aspect);
}

// Measured once per caption: the template label takes the same few captions over and over.
// The levels and the score take a new number every turn, so past this many the measuring
// starts again.
int LabelWidget::CaptionWidth() {
  constexpr std::size_t KeptWidths = 64;
  auto known = captionWidths_.find(label_.Caption.Get());
  if (known != captionWidths_.end()) return known->second;
  if (captionWidths_.size() >= KeptWidths) captionWidths_.clear();
  int width = QFontMetrics(font()).horizontalAdvance(ToQString(label_.Caption));
  captionWidths_.emplace(label_.Caption.Get(), width);
  return width;
}

void LabelWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) captionWidths_.clear();
  if (event->type() == QEvent::PaletteChange) look_.reset();
  ControlWidget::changeEvent(event);
}

const LabelWidget::Look& LabelWidget::CurrentLook() const {
  if (!look_) {
    look_ = Look{ToQString(label_.Caption), Resolve(label_.Color), Resolve(label_.Font.Color)};
  }
  return *look_;
}

// A border is the box in black with the inside filled over it: two fills rather than five. The
// caption is laid out only when the repaint reaches inside the border: a neighbour's repaint
// often covers no more than the edge that two labels share.
void LabelWidget::Paint(QPainter& painter, const QRect& box, const QRegion& region) const {
  const Look& look = CurrentLook();
  QRect text = box;
  if (label_.BorderStyle == TStaticBorderStyle::sbsSingle) {
    painter.fillRect(box, QColor(0, 0, 0));
    text.adjust(1, 1, -1, -1);
  }
  painter.fillRect(text, look.Background);
  if (!region.intersects(text)) return;
  painter.setPen(look.Text);
  DrawCaption(painter, text,
              label_.Alignment == TAlignment::taCenter ? Qt::AlignHCenter : Qt::AlignLeft,
              look.Caption, font());
}

// The frame lies along the box's edges, which a repaint inside the box does not reach.
void GroupBoxWidget::Paint(QPainter& painter, const QRect& bounds, const QRegion& region) const {
  const TControl& box = Control();
  const QColor background = Resolve(box.Color);
  painter.fillRect(bounds, background);
  const int lineHeight = LineHeight();
  // An etched frame: a shadow line with a light line inside it.
  QRect frame = bounds.adjusted(0, lineHeight / 2, -1, -1);
  if (!frame.adjusted(2, 2, -2, -2).contains(region.boundingRect())) {
    DrawFrame(painter, frame, palette().color(QPalette::Active, QPalette::Dark), region);
    DrawFrame(painter, frame.translated(1, 1), palette().color(QPalette::Active, QPalette::Light),
              region);
  }
  if (!region.intersects(QRect(bounds.topLeft(), QSize(bounds.width(), lineHeight)))) {
    return;  // the caption, measured and drawn on the top line, is not repainted
  }
  const QString caption = ToQString(box.Caption);
  QRect text(bounds.left() + 8, bounds.top(), QFontMetrics(font()).horizontalAdvance(caption),
             lineHeight);
  painter.fillRect(text, background);
  painter.setPen(Resolve(box.Font.Color));
  painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}

}  // namespace kit::qt
