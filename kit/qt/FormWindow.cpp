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
  Build(form_, this);
  form_.Peer = this;
}

FormWindow::~FormWindow() { form_.Peer = nullptr; }

void FormWindow::Build(TWinControl& parent, QWidget* parentWidget) {
  for (TControl* child : parent.Children) {
    if (auto* label = dynamic_cast<TStaticText*>(child)) {
      new LabelWidget(*label, parentWidget);
    } else if (auto* box = dynamic_cast<TGroupBox*>(child)) {
      Build(*box, new GroupBoxWidget(*box, parentWidget));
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

// The window draws its controls itself, each over what lies below it, in creation order: one
// paint for all that a change touches rather than one for each widget, and no working out by Qt
// of which widget covers which. A hidden control draws nothing, its children still do.
void FormWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), ToQColor(form_.Color, palette()));
  DrawControls(painter, *this, QPoint(), rect(), event->region());
}

// The controls on parent, whose top left is at origin in the window, each within the bounds of
// what holds it.
void FormWindow::DrawControls(QPainter& painter, const QWidget& parent, QPoint origin,
                              const QRect& within, const QRegion& region) {
  for (QObject* child : parent.children()) {
    auto* control = dynamic_cast<ControlWidget*>(child);
    if (!control) continue;
    QRect box = control->geometry().translated(origin);
    QRect shown = box & within;
    if (control->Drawn() && region.intersects(shown)) {
      const bool clipped = shown != box;
      if (clipped) {
        painter.save();
        painter.setClipRect(shown, Qt::IntersectClip);
      }
      control->Paint(painter, box, region);
      if (clipped) painter.restore();
    }
    if (!control->children().isEmpty()) {
      DrawControls(painter, *control, box.topLeft(), shown, region);
    }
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

Announcer& FormWindow::Announcements() {
  if (!announcer_) announcer_ = std::make_unique<Announcer>(*this);
  return *announcer_;
}

}  // namespace kit::qt
