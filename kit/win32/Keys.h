#pragma once

#include "kit/KeyCodes.h"
#include "kit/win32/Windows.h"

namespace kit::win32 {

// Windows' keys come as the virtual-key codes the kit takes; the shift state is read as each key
// comes.
inline TShiftState ShiftStateNow() {
  return ShiftStateOf(GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_MENU) < 0,
                      GetKeyState(VK_CONTROL) < 0);
}

}  // namespace kit::win32
