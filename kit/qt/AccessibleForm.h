#pragma once

#include <QAccessibleWidget>

#include "kit/qt/FormWindow.h"

namespace kit::qt {

// A form's window as a screen reader finds it: a frame named by its title.
class AccessibleForm : public QAccessibleWidget {
 public:
  explicit AccessibleForm(FormWindow* window);
};

}  // namespace kit::qt
