#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kit/Controls.h"
#include "kit/qt/WidgetlessItem.h"

namespace kit::qt {

class AccessibleControls;

// A control as a screen reader finds it, from the kit's model: it has no widget of its own.
class AccessibleControl : public WidgetlessItem, public QAccessibleActionInterface {
 public:
  AccessibleControl(AccessibleControls& all, TControl& control);

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  AccessibleControls& all_;
  TControl& control_;
};

// The accessibles of one window's controls, each made as a screen reader first comes to it. They
// go with the window, each out of its parent's sight first and a child before its parent: Qt may
// tell a screen reader of an item on its way out, and the screen reader ask it for its family.
class AccessibleControls {
 public:
  explicit AccessibleControls(QWidget& window) : window_(window) {}
  ~AccessibleControls();
  AccessibleControls(const AccessibleControls&) = delete;
  AccessibleControls& operator=(const AccessibleControls&) = delete;

  QWidget& Window() const { return window_; }
  // A form's is its window's.
  QAccessibleInterface* Of(TControl& control);
  // Of holder's children, which come in creation order.
  QAccessibleInterface* Child(TControl& holder, int index);
  int ChildCount(TControl& holder) const;
  int IndexOf(TControl& holder, const QAccessibleInterface* child);
  // The child of holder at a point of the screen, if one is shown there.
  QAccessibleInterface* ChildAt(TControl& holder, int x, int y);
  // Its bounds on the screen.
  QRect OnScreen(TControl& control) const;
  // Lets a screen reader announce its new name: a window's title or a control's caption.
  void NameChanged(TControl& control);

 private:
  QWidget& window_;
  bool closing_ = false;
  std::unordered_map<const TControl*, AccessibleControl*> items_;
  std::vector<std::pair<int, QAccessible::Id>> made_;  // with how deep each lies
};

}  // namespace kit::qt
