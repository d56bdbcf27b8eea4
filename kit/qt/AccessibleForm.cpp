#include "kit/qt/AccessibleForm.h"

namespace kit::qt {

// The widget's own name for a window is its title, which the form's caption sets.
AccessibleForm::AccessibleForm(FormWindow* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

// Qt may still ask while QWidget tears the window down, when it is no FormWindow any more.
QAccessibleInterface* AccessibleForm::Layer() const {
  auto* window = dynamic_cast<FormWindow*>(widget());
  return window ? QAccessible::queryAccessibleInterface(&window->Layer()) : nullptr;
}

QAccessibleInterface* AccessibleForm::StatusBar() const {
  auto* window = dynamic_cast<FormWindow*>(widget());
  return window ? window->Announcements().StatusBar() : nullptr;
}

int AccessibleForm::childCount() const {
  QAccessibleInterface* layer = Layer();
  return (layer ? layer->childCount() : 0) + (StatusBar() ? 1 : 0);
}

QAccessibleInterface* AccessibleForm::child(int index) const {
  QAccessibleInterface* layer = Layer();
  const int controls = layer ? layer->childCount() : 0;
  if (index == controls) return StatusBar();
  return layer && index >= 0 && index < controls ? layer->child(index) : nullptr;
}

int AccessibleForm::indexOfChild(const QAccessibleInterface* child) const {
  QAccessibleInterface* layer = Layer();
  const int controls = layer ? layer->childCount() : 0;
  QAccessibleInterface* bar = StatusBar();
  if (bar && child == bar) return controls;
  return layer ? layer->indexOfChild(child) : -1;
}

}  // namespace kit::qt
