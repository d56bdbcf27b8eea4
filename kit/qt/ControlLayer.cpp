#include "kit/qt/ControlLayer.h"

namespace kit::qt {

// A press where no control lies goes on to the window, as QWidget passes on what it ignores.
ControlLayer::ControlLayer(QWidget& window) : QWidget(&window) {
  setFocusPolicy(Qt::NoFocus);
  setUpdatesEnabled(false);
  setGeometry(window.rect());
}

}  // namespace kit::qt
