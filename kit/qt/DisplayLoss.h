#pragma once

namespace kit::qt {

// Without its display the program cannot go on, and Qt's xcb back end says so from deep inside
// its event handling: it exits from there when the X server goes away, and aborts when none can
// be reached at start. Instead, from this call on, the program says what happened in one line on
// standard error and ends at once with exit code 1, running nothing that might reach the dead
// connection.
void EndOnDisplayLoss();

}  // namespace kit::qt
