#include "kit/qt/AccessibleForm.h"

#include "kit/Application.h"

namespace kit::qt {
namespace {

QAccessibleInterface* Create(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<FormWindow*>(object)) return new AccessibleForm(window);
  return nullptr;
}

}  // namespace

void AccessibleForm::InstallFactory() { QAccessible::installFactory(Create); }

// The widget's own name for a window is its title, which the form's caption sets.
AccessibleForm::AccessibleForm(FormWindow* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

FormWindow* AccessibleForm::Window() const { return dynamic_cast<FormWindow*>(widget()); }

QAccessible::State AccessibleForm::state() const {
  if (Application && Window()) Application->Ending().Asked();
  return QAccessibleWidget::state();
}

int AccessibleForm::ControlCount(FormWindow* window) {
  return window ? window->Controls().ChildCount(window->Form()) : 0;
}

int AccessibleForm::childCount() const {
  FormWindow* window = Window();
  return ControlCount(window) + (window && window->Announcements().StatusBar() ? 1 : 0);
}

QAccessibleInterface* AccessibleForm::child(int index) const {
  FormWindow* window = Window();
  if (!window) return nullptr;
  if (index == ControlCount(window)) return window->Announcements().StatusBar();
  return window->Controls().Child(window->Form(), index);
}

int AccessibleForm::indexOfChild(const QAccessibleInterface* child) const {
  FormWindow* window = Window();
  if (!window || !child) return -1;
  if (child == window->Announcements().StatusBar()) return ControlCount(window);
  return window->Controls().IndexOf(window->Form(), child);
}

QAccessibleInterface* AccessibleForm::childAt(int x, int y) const {
  FormWindow* window = Window();
  return window ? window->Controls().ChildAt(window->Form(), x, y) : nullptr;
}

}  // namespace kit::qt
