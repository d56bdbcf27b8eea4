#include "kit/qt/AccessibleForm.h"

namespace kit::qt {

// The widget's own name for a window is its title, which the form's caption sets.
AccessibleForm::AccessibleForm(FormWindow* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

// Qt may still ask while QWidget tears the window down, when it is no FormWindow any more.
QAccessibleInterface* AccessibleForm::StatusBar() const {
  auto* window = dynamic_cast<FormWindow*>(widget());
  return window ? window->Announcements().StatusBar() : nullptr;
}

int AccessibleForm::childCount() const {
  return QAccessibleWidget::childCount() + (StatusBar() ? 1 : 0);
}

QAccessibleInterface* AccessibleForm::child(int index) const {
  return index == QAccessibleWidget::childCount() ? StatusBar() : QAccessibleWidget::child(index);
}

int AccessibleForm::indexOfChild(const QAccessibleInterface* child) const {
  QAccessibleInterface* bar = StatusBar();
  return bar && child == bar ? QAccessibleWidget::childCount()
                             : QAccessibleWidget::indexOfChild(child);
}

}  // namespace kit::qt
