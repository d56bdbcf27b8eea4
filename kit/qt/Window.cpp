#include "kit/qt/Window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "kit/qt/Keys.h"

namespace kit::qt {

QtWindow::QtWindow(TForm& form, Host& host) : form_(form), host_(host) {
  setPalette(DesignPalette());
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setWindowTitle(QString::fromStdString(form_.Caption));
  PlaceFrame();
}

void QtWindow::InstallFactory() {
  QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
    auto* window = dynamic_cast<QtWindow*>(object);
    return window ? window->reader_.NewWindowItem() : nullptr;
  });
}

// Left and Top of a form are those of its outer frame, as a window manager places a window.
void QtWindow::PlaceFrame() {
  move(form_.Left, form_.Top);
  const Rect client = form_.ClientArea();
  resize(client.Width, client.Height);
}

void QtWindow::Show() {
  show();
  activateWindow();
  setFocus();
}

void QtWindow::Invalidate(const Rect& rect) { update(ToQRect(rect)); }

void QtWindow::FormChanged(Aspect aspect) {
  switch (aspect) {
    case Aspect::Caption:
      setWindowTitle(QString::fromStdString(form_.Caption));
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

void QtWindow::FocusChanged(int object) {
  reader_.FocusChanged(std::exchange(focused_, object), object);
}

void QtWindow::SelectionChanged(int object) {
  reader_.SelectionChanged(std::exchange(selected_, object), object);
}

void QtWindow::Announce(const std::string& message) {
  reader_.Announce(QString::fromStdString(message));
}

void QtWindow::paintEvent(QPaintEvent* event) {
  Region region;
  for (const QRect& rect : event->region()) region.push_back(FromQRect(rect));
  QPainter painter(this);
  canvas_.PaintWith(&painter);
  form_.Draw(canvas_, region);
  canvas_.PaintWith(nullptr);
}

void QtWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    canvas_.FontChanged();
    update();
  }
  QWidget::changeEvent(event);
}

void QtWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint at = event->position().toPoint();
    form_.Press(at.x(), at.y());
  }
}

// A second press in quick succession is a press like any other, so rapid clicks each count.
void QtWindow::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void QtWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint at = event->position().toPoint();
    form_.Release(at.x(), at.y());
  }
}

void QtWindow::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (auto key = VirtualKeyOf(*event)) form_.KeyDown(*key, ShiftStateOf(event->modifiers()));
}

void QtWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  form_.Close();
}

bool QtWindow::focusNextPrevChild(bool) { return false; }

}  // namespace kit::qt
