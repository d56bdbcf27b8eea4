#include "kit/qt/FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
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

void FormWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(form_.Color, palette()));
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
