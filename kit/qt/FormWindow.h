#pragma once

#include <QPainter>
#include <QWidget>
#include <memory>
#include <vector>

#include "kit/Controls.h"
#include "kit/qt/Announcer.h"

namespace kit::qt {

// The frame that a form's outer size counts in: borders and title bar of a standard window.
struct FrameSize {
  int Left = 4, Top = 23, Right = 4, Bottom = 4;
};

// The top-level window of a form, with a widget for each of its controls in creation order.
// Every key press goes to the form; no control takes the focus and no key moves it.
class FormWindow : public QWidget, public ControlPeer {
 public:
  explicit FormWindow(TForm& form);
  ~FormWindow() override;

  void Changed(Aspect aspect) override;
  TForm& Form() const { return form_; }

  // What the window tells a screen reader, made when first needed.
  Announcer& Announcements();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void Build(TWinControl& parent, QWidget* parentWidget);
  void DrawControls(QPainter& painter, const QWidget& parent, QPoint origin, const QRect& within,
                    const QRegion& region);
  void PlaceFrame();

  TForm& form_;
  std::unique_ptr<Announcer> announcer_;
};

}  // namespace kit::qt
