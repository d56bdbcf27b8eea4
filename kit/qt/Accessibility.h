#pragma once

#include <QWidget>

namespace kit::qt {

// Makes the kit's windows and controls known to screen readers; once, after Qt has started.
void InstallAccessibleFactory();

// Lets a screen reader announce the new name of a window (its title) or a control (its caption).
void AnnounceNameChange(QWidget& widget);

}  // namespace kit::qt
