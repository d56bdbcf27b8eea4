#include "kit/qt/AccessibleControl.h"

#include <algorithm>
#include <functional>

#include "kit/Accessible.h"
#include "kit/Placement.h"
#include "kit/qt/QtGeometry.h"

namespace kit::qt {

AccessibleControl::AccessibleControl(AccessibleControls& all, TControl& control)
    : WidgetlessItem(all.Window()), all_(all), control_(control) {}

QAccessibleInterface* AccessibleControl::parent() const {
  return all_.Of(*AccessibleParentOf(control_));
}

QAccessibleInterface* AccessibleControl::child(int index) const {
  return all_.Child(control_, index);
}

int AccessibleControl::childCount() const { return all_.ChildCount(control_); }

int AccessibleControl::indexOfChild(const QAccessibleInterface* child) const {
  return all_.IndexOf(control_, child);
}

QAccessibleInterface* AccessibleControl::childAt(int x, int y) const {
  return all_.ChildAt(control_, x, y);
}

QString AccessibleControl::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? QString::fromStdString(control_.Caption) : QString();
}

QRect AccessibleControl::rect() const { return all_.OnScreen(control_); }

QAccessible::Role AccessibleControl::role() const {
  switch (RoleOf(control_)) {
    case Role::Window:
      return QAccessible::Window;
    case Role::Grouping:
      return QAccessible::Grouping;
    case Role::Button:
      return QAccessible::Button;
    case Role::StaticText:
      break;
  }
  return QAccessible::StaticText;
}

QAccessible::State AccessibleControl::state() const {
  QAccessible::State state;
  state.invisible = !Shown(control_);
  return state;
}

void* AccessibleControl::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                              : nullptr;
}

QStringList AccessibleControl::actionNames() const {
  return Pressable(control_) ? QStringList{pressAction()} : QStringList{};
}

// Pressed as the mouse clicks it, through the application's dispatch point.
void AccessibleControl::doAction(const QString& actionName) {
  if (actionName == pressAction() && Pressable(control_)) control_.Click();
}

AccessibleControls::~AccessibleControls() {
  closing_ = true;
  items_.clear();
  std::stable_sort(made_.begin(), made_.end(), std::greater<>());
  for (const auto& [depth, id] : made_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* AccessibleControls::Of(TControl& control) {
  if (closing_) return nullptr;
  if (!control.Parent) return QAccessible::queryAccessibleInterface(&window_);
  auto& item = items_[&control];
  if (!item) {
    item = new AccessibleControl(*this, control);
    int depth = 0;
    for (const TControl* up = AccessibleParentOf(control); up; up = AccessibleParentOf(*up))
      ++depth;
    made_.emplace_back(depth, QAccessible::registerAccessibleInterface(item));
  }
  return item;
}

int AccessibleControls::ChildCount(TControl& holder) const {
  return static_cast<int>(AccessibleChildrenOf(holder).size());
}

QAccessibleInterface* AccessibleControls::Child(TControl& holder, int index) {
  const std::vector<TControl*> children = AccessibleChildrenOf(holder);
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return Of(*children[static_cast<std::size_t>(index)]);
}

int AccessibleControls::IndexOf(TControl& holder, const QAccessibleInterface* child) {
  if (!child) return -1;
  const std::vector<TControl*> children = AccessibleChildrenOf(holder);
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (Of(*children[i]) == child) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* AccessibleControls::ChildAt(TControl& holder, int x, int y) {
  const QPoint at = window_.mapFromGlobal(QPoint(x, y));
  TControl* child = ShownChildAt(holder, at.x(), at.y());
  return child ? Of(*child) : nullptr;
}

QRect AccessibleControls::OnScreen(TControl& control) const {
  return ToQRect(BoundsInWindow(control)).translated(window_.mapToGlobal(QPoint(0, 0)));
}

// Without a screen reader there is nobody to tell, and even an event that goes nowhere makes Qt
// build the accessible.
void AccessibleControls::NameChanged(TControl& control) {
  if (!QAccessible::isActive() || !window_.isVisible()) return;
  QAccessibleInterface* item = Of(control);
  if (!item) return;
  QAccessibleEvent event(item, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace kit::qt
