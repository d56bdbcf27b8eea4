#pragma once

#include <QAccessibleWidget>

#include "kit/qt/FormWindow.h"

namespace kit::qt {

// A form's window as a screen reader finds it: a frame named by its title, holding its
// controls and, last, the status bar that its announcements appear in, where there is one.
class AccessibleForm : public QAccessibleWidget {
 public:
  explicit AccessibleForm(FormWindow* window);

  // Each time a screen reader asks, the window's announcer learns that one is still at work.
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  // What the window's controls' layer holds stands for the window's own children.
  QAccessibleInterface* Layer() const;
  static int ControlCount(QAccessibleInterface* layer);
  QAccessibleInterface* StatusBar() const;
};

}  // namespace kit::qt
