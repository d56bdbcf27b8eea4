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
  Build(form_, this, -1);
  form_.Peer = this;
}

FormWindow::~FormWindow() { form_.Peer = nullptr; }

void FormWindow::Build(TWinControl& parent, QWidget* parentWidget, int holder) {
  for (TControl* child : parent.Children) {
    if (auto* label = dynamic_cast<TStaticText*>(child)) {
      controls_.push_back({new LabelWidget(*label, parentWidget, repaints_), holder});
    } else if (auto* box = dynamic_cast<TGroupBox*>(child)) {
      auto* widget = new GroupBoxWidget(*box, parentWidget, repaints_);
      controls_.push_back({widget, holder});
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
  QPainter painter(this);
  painter.fillRect(event->rect(), ToQColor(form_.Color, palette()));
  const QRegion& region = event->region();
  const QRect reach = region.boundingRect();  // most controls lie outside it
  std::vector<std::pair<QRect, QRect>> placed(controls_.size());  // bounds, and the part shown
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const auto& [widget, holder] = controls_[i];
    auto& [box, shown] = placed[i];
    box = shown = widget->geometry();
    if (holder >= 0) {
      const auto& [outer, outerShown] = placed[static_cast<std::size_t>(holder)];
      box.translate(outer.topLeft());
      shown = box & outerShown;
    }
    if (!widget->Drawn() || !reach.intersects(shown) || !region.intersects(shown)) continue;
    const bool clipped = shown != box;
    if (clipped) {
      painter.save();
      painter.setClipRect(shown, Qt::IntersectClip);
    }
    widget->Paint(painter, box, region);
    if (clipped) painter.restore();
  }
}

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
