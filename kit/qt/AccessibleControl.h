#pragma once

#include <QAccessibleWidget>

#include "kit/qt/ControlWidget.h"

namespace kit::qt {

// A control as a screen reader finds it: its caption is its name and its widget's place on the
// screen its extent. A control with a click handler is a button whose press action clicks it,
// just as the mouse does.
class AccessibleControl : public QAccessibleWidget {
 public:
  explicit AccessibleControl(ControlWidget* widget);

  QAccessibleInterface* parent() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  TControl& Control() const;
  bool Clickable() const;
};

}  // namespace kit::qt
