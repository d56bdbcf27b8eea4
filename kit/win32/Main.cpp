// Windows' entry: the program on the Win32 platform. When its start-up returns, the loop has
// ended, and the application destroys the windows before the platform goes. "--seed N" deals the
// same boards at every start, for the tests; any other argument is ignored.
#include <cstring>
#include <optional>

#include "kit/Application.h"
#include "kit/Program.h"
#include "kit/Random.h"
#include "kit/win32/Platform.h"
#include "kit/win32/Utf16.h"

namespace {

int Refused(const wchar_t* why) {
  MessageBoxW(nullptr, why, kit::win32::Utf16(kit::TheProgram.Name).c_str(), MB_OK | MB_ICONERROR);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // A DLL that the game loads as it runs comes from Windows' own folder only.
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  // What the game does not know (a file dropped on it, a shortcut's arguments, /?) it ignores,
  // as a Windows program does; only a seed that is no seed is refused.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") != 0) continue;
    const auto seed = i + 1 < argc ? kit::SeedFrom(argv[i + 1]) : std::nullopt;
    if (!seed) return Refused(L"The seed must be a whole number of 1 to 15 digits.");
    kit::UseFixedSeed(*seed);
    ++i;
  }
  kit::win32::Win32Platform platform;
  kit::TApplication application(platform);
  return kit::TheProgram.Start();
}
