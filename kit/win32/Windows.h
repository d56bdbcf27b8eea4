#pragma once

// Windows' headers as the front end takes them: without the min and max macros, and without
// DrawText's, whose name is the kit canvas's.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef DrawText
