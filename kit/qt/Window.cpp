/*
 * Shows a form in a Qt widget, carrying input to the form and the form's changes back to Qt and to
 * the screen reader. Three kinds of pixel meet here: the widget's, which Qt scales, the screen's
 * device pixels, and the form's client pixels. Positions pass through grid_ on the way in and out,
 * so the grid has to match the form's size and the screen's density before anything is converted.
 * Drawing happens only in paintEvent; elsewhere the window just asks for it with update.
 */
#include "kit/qt/Window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/qt/Keys.h"

namespace kit::qt {

QtWindow::QtWindow(TForm& form, Host& host) : form_(form), host_(host) {
  setPalette(DesignPalette());
  setFocusPolicy(Qt::StrongFocus);
  // Qt does not clear the background first, so the form has to cover whatever area it is asked to
  // draw.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setWindowTitle(QString::fromStdString(form_.Caption));
  PlaceFrame();
  Regrid();
}

bool QtWindow::Regrid() {
  const Rect client = form_.ClientArea();
  return grid_.Lay(client.Width, client.Height, devicePixelRatioF());
}

QPoint QtWindow::ClientPoint(QPointF at) const {
  const double k = grid_.Scale();
  // At a scale of 1.5 a pointer at 10.5 lies at 15.75, in device pixel 15, and the grid tells
  // which client pixel holds that.
  return {grid_.X().ClientAt(static_cast<int>(std::floor(at.x() * k))),
          grid_.Y().ClientAt(static_cast<int>(std::floor(at.y() * k)))};
}

// The client pixels that hold the device pixels the widget's pixels cover.
Rect QtWindow::ClientRect(const QRect& rect) const {
  const double k = grid_.Scale();
  // The near edges round down and the far edges up, so a device pixel covered in part is included.
  // At a scale of 1.25, left 3 and width 2 span 3.75 to 6.25, which gives device pixels from 3 up
  // to 7, a width of 4.
  const int left = static_cast<int>(std::floor(rect.left() * k));
  const int top = static_cast<int>(std::floor(rect.top() * k));
  return grid_.ToClient({left, top,
                         static_cast<int>(std::ceil((rect.left() + rect.width()) * k)) - left,
                         static_cast<int>(std::ceil((rect.top() + rect.height()) * k)) - top});
}

QRect QtWindow::WidgetRect(const Rect& rect) const {
  const double k = grid_.Scale();
  const Rect device = grid_.ToDevice(rect);
  // Rounded outwards as well, so that no edge of a changed area is left unpainted.
  const int left = static_cast<int>(std::floor(device.Left / k));
  const int top = static_cast<int>(std::floor(device.Top / k));
  return {left, top, static_cast<int>(std::ceil(device.Right() / k)) - left,
          static_cast<int>(std::ceil(device.Bottom() / k)) - top};
}

void QtWindow::InstallFactory() {
  QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
    auto* window = dynamic_cast<QtWindow*>(object);
    // Null for any other object lets Qt go on to its other factories.
    return window ? window->reader_.NewWindowItem() : nullptr;
  });
}

// Left and Top of a form are those of its outer frame, as a window manager places a window,
// kept inside the room for windows of the screen it is on.
void QtWindow::PlaceFrame() {
  const Rect client = form_.ClientArea();
  // resize sets the area inside the frame and move the corner of the frame, hence the client size
  // here and the outer bounds below.
  resize(client.Width, client.Height);
  const QScreen* screen = QGuiApplication::screenAt(QPoint(form_.Left, form_.Top));
  // A corner that lies on no screen falls back to the primary one.
  if (!screen) screen = QGuiApplication::primaryScreen();
  const Rect outer{form_.Left, form_.Top, form_.Width, form_.Height};
  const Rect kept = screen ? KeptInside(outer, FromQRect(screen->availableGeometry())) : outer;
  move(kept.Left, kept.Top);
}

void QtWindow::Show() {
  show();
  activateWindow();
  setFocus();
}

void QtWindow::Invalidate(const Rect& rect) { update(WidgetRect(rect)); }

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
  // exchange stores the new object and returns the old one, so the reader learns both.
  reader_.FocusChanged(std::exchange(focused_, object), object);
}

void QtWindow::SelectionChanged(int object) {
  reader_.SelectionChanged(std::exchange(selected_, object), object);
}

void QtWindow::Announce(const std::string& message) {
  reader_.Announce(QString::fromStdString(message));
}

// A line where none was drawn before, or another density, changes the grid: the window is drawn
// again whole on the new one.
void QtWindow::paintEvent(QPaintEvent* event) {
  // Comes before the conversion below, since ClientRect reads the grid.
  const bool regridded = Regrid();
  Region region;
  for (const QRect& rect : event->region()) region.push_back(ClientRect(rect));
  QPainter painter(this);
  canvas_.PaintWith(&painter);
  form_.Draw(canvas_, regridded ? Region{form_.ClientArea()} : region);
  // The painter ends with this call, so the canvas must not keep it.
  canvas_.PaintWith(nullptr);
  // Relay stands first so that it runs even when regridded is true. After a regrid this paint
  // reached only the area Qt had asked for, and update brings in the rest.
  if (grid_.Relay() || regridded) update();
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
    const QPoint at = ClientPoint(event->position());
    form_.Press(at.x(), at.y());
  }
}

// A second press in quick succession is a press like any other, so rapid clicks each count.
void QtWindow::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void QtWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint at = ClientPoint(event->position());
    form_.Release(at.x(), at.y());
  }
}

void QtWindow::keyPressEvent(QKeyEvent* event) {
  // Accepted even when the form has no use for the key, so Qt does not offer it to a parent
  // widget.
  event->accept();
  if (auto key = VirtualKeyOf(*event)) form_.KeyDown(*key, ShiftStateOf(event->modifiers()));
}

void QtWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  form_.Close();
}

// Refusing to move the focus lets Tab reach keyPressEvent like other keys.
bool QtWindow::focusNextPrevChild(bool) { return false; }

}  // namespace kit::qt
