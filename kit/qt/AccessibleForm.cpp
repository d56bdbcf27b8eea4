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

QAccessible::State AccessibleForm::state() const {
  if (auto* window = dynamic_cast<FormWindow*>(widget())) window->Announcements().Asked();
  return QAccessibleWidget::state();
}

int AccessibleForm::ControlCount(QAccessibleInterface* layer) {
  return layer ? layer->childCount() : 0;
}

int AccessibleForm::childCount() const { return ControlCount(Layer()) + (StatusBar() ? 1 : 0); }

QAccessibleInterface* AccessibleForm::child(int index) const {
  QAccessibleInterface* layer = Layer();
  if (index == ControlCount(layer)) return StatusBar();
  return layer ? layer->child(index) : nullptr;
}

int AccessibleForm::indexOfChild(const QAccessibleInterface* child) const {
  QAccessibleInterface* layer = Layer();
  QAccessibleInterface* bar = StatusBar();
  if (bar && child == bar) return ControlCount(layer);
  return layer ? layer->indexOfChild(child) : -1;
}

}  // namespace kit::qt
