#pragma once

#include <QAccessibleWidget>

#include "kit/qt/FormWindow.h"

namespace kit::qt {

// A form's window as a screen reader finds it: a frame named by its title, holding its
// controls and, last, the status bar that its announcements appear in, where there is one.
class AccessibleForm : public QAccessibleWidget {
 public:
  explicit AccessibleForm(FormWindow* window);

  // Makes the kit's windows known to screen readers; once, after Qt has started.
  static void InstallFactory();

  // Each time a screen reader asks, the program's last words learn that one is still at work.
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  // Qt may still ask while QWidget tears the window down, when it is no FormWindow any more.
  FormWindow* Window() const;
  static int ControlCount(FormWindow* window);
};

}  // namespace kit::qt
