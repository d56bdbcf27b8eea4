#include "kit/qt/FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "kit/Placement.h"
#include "kit/qt/KeyTable.h"
#include "kit/qt/Palette.h"
#include "kit/qt/QtGeometry.h"

namespace kit::qt {

FormWindow::FormWindow(TForm& form) : form_(form) {
  setPalette(DesignPalette());
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setWindowTitle(QString::fromStdString(form_.Caption));
  PlaceFrame();
  form_.Attach(this);
}

FormWindow::~FormWindow() { form_.Attach(nullptr); }

// Left and Top of a form are those of its outer frame, as a window manager places a window.
void FormWindow::PlaceFrame() {
  move(form_.Left, form_.Top);
  const Rect client = ClientArea(form_);
  resize(client.Width, client.Height);
}

void FormWindow::Invalidate(const Rect& rect) { update(ToQRect(rect)); }

void FormWindow::FormChanged(Aspect aspect) {
  switch (aspect) {
    case Aspect::Caption:
      setWindowTitle(QString::fromStdString(form_.Caption));
      controls_.NameChanged(form_);
      break;
    case Aspect::Bounds:
      PlaceFrame();
      break;
    case Aspect::Visible:
      setVisible(form_.Visible);
      break;
    case Aspect::Color:
    case Aspect::FontColor:
      update();
      break;
  }
}

void FormWindow::NameChanged(TControl& control) { controls_.NameChanged(control); }

void FormWindow::paintEvent(QPaintEvent* event) {
  Region region;
  for (const QRect& rect : event->region()) region.push_back(FromQRect(rect));
  QPainter painter(this);
  canvas_.PaintWith(&painter);
  form_.Draw(canvas_, region);
  canvas_.PaintWith(nullptr);
}

void FormWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    canvas_.FontChanged();
    update();
  }
  QWidget::changeEvent(event);
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint at = event->position().toPoint();
    form_.Press(at.x(), at.y());
  }
}

// A second press in quick succession is a press like any other, so rapid clicks each count.
void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint at = event->position().toPoint();
    form_.Release(at.x(), at.y());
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
