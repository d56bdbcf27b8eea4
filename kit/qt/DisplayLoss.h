#pragma once

namespace kit::qt {

// Without its display the program cannot go on, and Qt's xcb and Wayland back ends say so from
// deep inside their event handling: they exit from there when the X server or the compositor
// goes away, and Qt aborts when no display can be reached at start. Instead, from this call on,
// the program says what happened in one line on standard error and ends at once with exit code 1,
// running nothing that might reach the dead connection.
void EndOnDisplayLoss();

}  // namespace kit::qt
