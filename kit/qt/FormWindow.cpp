#include "kit/qt/FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "kit/qt/Accessibility.h"
#include "kit/qt/ControlWidget.h"
#include "kit/qt/KeyTable.h"
#include "kit/qt/Palette.h"

namespace kit::qt {

FormWindow::FormWindow(TForm& form) : form_(form) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setPalette(DesignPalette());
  setWindowTitle(QString::fromStdString(form_.Caption));
  PlaceFrame();
  Build(form_, &layer_, -1);
  form_.Peer = this;
}

FormWindow::~FormWindow() { form_.Peer = nullptr; }

void FormWindow::Build(TWinControl& parent, QWidget* parentWidget, int holder) {
  for (TControl* child : parent.Children) {
    if (auto* label = dynamic_cast<TStaticText*>(child)) {
      controls_.push_back(
          {.Widget = new LabelWidget(*label, parentWidget, repaints_), .Holder = holder});
    } else if (auto* box = dynamic_cast<TGroupBox*>(child)) {
      auto* widget = new GroupBoxWidget(*box, parentWidget, repaints_);
      controls_.push_back({.Widget = widget, .Holder = holder});
      Build(*box, widget, static_cast<int>(controls_.size()) - 1);
    }
  }
}

// Left, Top, Width and Height of a form are those of its outer frame.
void FormWindow::PlaceFrame() {
  FrameSize frame;
  move(form_.Left, form_.Top);
  resize(form_.Width - frame.Left - frame.Right, form_.Height - frame.Top - frame.Bottom);
}

void FormWindow::Changed(Aspect aspect) {
  switch (aspect) {
    case Aspect::Caption:
      setWindowTitle(QString::fromStdString(form_.Caption));
      AnnounceNameChange(*this);
      break;
    case Aspect::Bounds: PlaceFrame(); break;
    case Aspect::Visible: setVisible(form_.Visible); break;
    case Aspect::Color:
    case Aspect::FontColor: update(); break;
  }
}

// The window draws its controls itself, each over what lies below it, in creation order, and
// each within the bounds of what holds it: one paint for all that a change touches rather than
// one for each widget, and no working out by Qt of which widget covers which. A hidden control
// draws nothing; what it holds still does.
void FormWindow::paintEvent(QPaintEvent* event) {
  repaints_.Drawn();
  if (repaints_.TakeMoved()) LocateControls();
  QPainter painter(this);
  painter.fillRect(event->rect(), ToQColor(form_.Color, palette()));
  const QRegion& region = event->region();
  const QRect reach = region.boundingRect();  // most controls lie outside it
  for (const Placed& placed : controls_) {
    if (!placed.Widget->Drawn() || !reach.intersects(placed.Shown) ||
        !region.intersects(placed.Shown)) {
      continue;
    }
    const bool clipped = placed.Shown != placed.Box;
    if (clipped) {
      painter.save();
      painter.setClipRect(placed.Shown, Qt::IntersectClip);
    }
    placed.Widget->Paint(painter, placed.Box, region);
    if (clipped) painter.restore();
  }
}

// What holds a control comes before it, so it is located first.
void FormWindow::LocateControls() {
  for (Placed& placed : controls_) {
    placed.Box = placed.Shown = placed.Widget->InWindow();
    if (placed.Holder >= 0) {
      placed.Shown &= controls_[static_cast<std::size_t>(placed.Holder)].Shown;
    }
  }
}

void FormWindow::resizeEvent(QResizeEvent*) { layer_.setGeometry(rect()); }

void FormWindow::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (auto key = VirtualKeyOf(*event)) form_.KeyDown(*key, ShiftStateOf(event->modifiers()));
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  form_.Close();
}

bool FormWindow::focusNextPrevChild(bool) { return false; }

}  // namespace kit::qt
