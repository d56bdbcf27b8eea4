#pragma once

#include <QWidget>

#include "kit/Controls.h"
#include "kit/qt/AccessibleControl.h"
#include "kit/qt/Announcer.h"
#include "kit/qt/QtCanvas.h"

namespace kit::qt {

// The one widget of a form: the top-level window, which the form draws on and takes its input
// from. Every key press goes to the form; no control takes the focus and no key moves it.
class FormWindow : public QWidget, public FormView {
 public:
  explicit FormWindow(TForm& form);
  ~FormWindow() override;

  TForm& Form() const { return form_; }
  // What the window tells a screen reader, and its controls as one finds them.
  Announcer& Announcements() { return announcer_; }
  AccessibleControls& Controls() { return controls_; }

  Canvas& Measures() override { return canvas_; }
  void Invalidate(const Rect& rect) override;
  void FormChanged(Aspect aspect) override;
  void NameChanged(TControl& control) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void PlaceFrame();

  TForm& form_;
  QtCanvas canvas_{*this};
  // Made with the window, so that nothing asked of the window while it goes makes them again.
  AccessibleControls controls_{*this};
  Announcer announcer_{*this};
};

}  // namespace kit::qt
