#include "kit/qt/Accessibility.h"

#include "kit/qt/AccessibleControl.h"
#include "kit/qt/AccessibleForm.h"

namespace kit::qt {
namespace {

QAccessibleInterface* Create(const QString&, QObject* object) {
  if (auto* control = dynamic_cast<ControlWidget*>(object)) return new AccessibleControl(control);
  if (auto* window = dynamic_cast<FormWindow*>(object)) return new AccessibleForm(window);
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() { QAccessible::installFactory(Create); }

// Without a screen reader there is nobody to tell, and even an event that goes nowhere makes Qt
// build the widget's accessible. A hidden control has nothing to announce: the template label is
// renamed for every cell painted.
void AnnounceNameChange(QWidget& widget) {
  if (!QAccessible::isActive() || !widget.isVisible()) return;
  QAccessibleEvent event(&widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace kit::qt
