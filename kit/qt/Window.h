#pragma once

#include <QWidget>

#include "kit/Forms.h"
#include "kit/qt/Canvas.h"
#include "kit/qt/Reader.h"

namespace kit::qt {

// The one widget of a form: the top-level window, which the form draws on and takes its input
// from. Every key press goes to the form; no control takes the focus and no key moves it.
class QtWindow : public QWidget, public FormView {
 public:
  QtWindow(TForm& form, Host& host);

  // Makes the kit's windows known to screen readers; once, after Qt has started.
  static void InstallFactory();

  TForm& Form() const { return form_; }
  Host& Application() const { return host_; }
  // What a screen reader finds in the window.
  QtReader& Reader() { return reader_; }

  Canvas& Measures() override { return canvas_; }
  void Show() override;
  void Invalidate(const Rect& rect) override;
  void FormChanged(Aspect aspect) override;
  void NameChanged(int object) override { reader_.NameChanged(object); }
  void FocusChanged(int object) override;
  void SelectionChanged(int object) override;
  void Announce(const std::string& message) override;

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
  // The grid at the window's density, laid again when it changes; whether it did.
  bool Regrid();
  // The client pixel at a point of the widget; the client pixels that a rectangle of it covers,
  // and the widget's that client pixels cover.
  QPoint ClientPoint(QPointF at) const;
  Rect ClientRect(const QRect& rect) const;
  QRect WidgetRect(const Rect& rect) const;

  TForm& form_;
  Host& host_;
  DeviceGrid grid_;
  QtCanvas canvas_{*this, grid_};
  // Made with the window, so that nothing asked of the window while it goes makes it again.
  QtReader reader_{*this, form_.Reader(), host_, grid_};
  int focused_ = AccessibleTree::None, selected_ = AccessibleTree::None;  // as last told
};

}  // namespace kit::qt
