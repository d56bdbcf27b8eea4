#pragma once

#include <QWidget>
#include <vector>

#include "kit/Controls.h"
#include "kit/qt/Announcer.h"
#include "kit/qt/ControlLayer.h"
#include "kit/qt/ControlWidget.h"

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

  // What the window tells a screen reader.
  Announcer& Announcements() { return announcer_; }
  // What holds the widgets of the controls on the window itself.
  QWidget& Layer() { return layer_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // The widgets of parent's controls, and of what they hold; holder: the index in controls_ of
  // parent's widget, -1 for the window.
  void Build(TWinControl& parent, QWidget* parentWidget, int holder);
  void PlaceFrame();

  // Where the controls lie in the window, worked out again once one has moved.
  void LocateControls();

  struct Placed {
    ControlWidget* Widget;
    int Holder;     // the index of the widget that holds it, -1 for the window
    QRect Box{};    // its bounds in the window
    QRect Shown{};  // the part of Box within what holds it
  };

  TForm& form_;
  ControlLayer layer_{*this};
  std::vector<Placed> controls_;  // creation order, which is the order they are drawn in
  Repaints repaints_{*this};
  // Made with the window, so that nothing asked of the window while it goes makes one again.
  Announcer announcer_{*this};
};

}  // namespace kit::qt
