// Windows' entry: the program on the Win32 platform. When its start-up returns, the loop has
// ended, and the application destroys the windows before the platform goes.
#include "kit/Application.h"
#include "kit/Program.h"
#include "kit/win32/Win32Platform.h"

int main() {
  kit::win32::Win32Platform platform;
  kit::TApplication application(platform);
  return kit::TheProgram.Start();
}
