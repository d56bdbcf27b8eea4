#include "kit/qt/AccessibleForm.h"

namespace kit::qt {

// The widget's own name for a window is its title, which the form's caption sets.
AccessibleForm::AccessibleForm(FormWindow* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

QAccessibleInterface* AccessibleForm::StatusBar() const {
  return static_cast<FormWindow*>(widget())->Announcements().StatusBar();
}

int AccessibleForm::childCount() const { return QAccessibleWidget::childCount() + 1; }

QAccessibleInterface* AccessibleForm::child(int index) const {
  return index == QAccessibleWidget::childCount() ? StatusBar() : QAccessibleWidget::child(index);
}

int AccessibleForm::indexOfChild(const QAccessibleInterface* child) const {
  return child == StatusBar() ? QAccessibleWidget::childCount()
                              : QAccessibleWidget::indexOfChild(child);
}

}  // namespace kit::qt
