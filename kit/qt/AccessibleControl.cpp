#include "kit/qt/AccessibleControl.h"

#include "kit/qt/ControlLayer.h"

namespace kit::qt {

AccessibleControl::AccessibleControl(ControlWidget* widget) : QAccessibleWidget(widget) {}

TControl& AccessibleControl::Control() const {
  return static_cast<ControlWidget*>(widget())->Control();
}

bool AccessibleControl::Clickable() const { return static_cast<bool>(Control().OnClick); }

// A control on the window is the window's, past the layer that holds its widget.
QAccessibleInterface* AccessibleControl::parent() const {
  QWidget* holder = widget() ? widget()->parentWidget() : nullptr;
  if (!holder) return QAccessibleWidget::parent();
  if (dynamic_cast<ControlLayer*>(holder)) holder = holder->parentWidget();
  return QAccessible::queryAccessibleInterface(holder);
}

QAccessible::Role AccessibleControl::role() const {
  if (dynamic_cast<TGroupBox*>(&Control())) return QAccessible::Grouping;
  return Clickable() ? QAccessible::Button : QAccessible::StaticText;
}

// A hidden control keeps its widget on screen (see ControlWidget), so say so here.
QAccessible::State AccessibleControl::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (!Control().Visible) state.invisible = true;
  return state;
}

QString AccessibleControl::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return QString::fromStdString(Control().Caption);
  return QAccessibleWidget::text(t);
}

QStringList AccessibleControl::actionNames() const {
  return Clickable() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
}

void AccessibleControl::doAction(const QString& actionName) {
  if (actionName == pressAction() && Clickable()) {
    Control().Click();
  } else {
    QAccessibleWidget::doAction(actionName);
  }
}

}  // namespace kit::qt
