#pragma once

namespace kit::qt {

// Makes the kit's windows and controls known to screen readers; once, after Qt has started.
void InstallAccessibleFactory();

}  // namespace kit::qt
