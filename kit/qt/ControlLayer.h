#pragma once

#include <QWidget>

namespace kit::qt {

// What holds the widgets of a window's controls, over the whole of its client area. The window
// draws its controls itself and this layer is never painted, so at each paint Qt looks at one
// widget rather than at every control's. It has no place in what a screen reader finds: there
// the controls are the window's own.
class ControlLayer : public QWidget {
 public:
  explicit ControlLayer(QWidget& window);
};

}  // namespace kit::qt
