#include "kit/qt/AccessibleFactory.h"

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

}  // namespace kit::qt
