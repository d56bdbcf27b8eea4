#include "kit/qt/AccessibleForm.h"

namespace kit::qt {

// The widget's own name for a window is its title, which the form's caption sets.
AccessibleForm::AccessibleForm(FormWindow* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

}  // namespace kit::qt
