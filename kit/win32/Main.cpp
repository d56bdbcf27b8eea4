// Windows' entry: the program on the Win32 platform. When its start-up returns, the loop has
// ended, and the application destroys the windows before the platform goes. "--seed N" deals the
// same boards at every start, for the tests.
#include <cstring>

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
  if (argc == 3 && std::strcmp(argv[1], "--seed") == 0) {
    const auto seed = kit::SeedFrom(argv[2]);
    if (!seed) return Refused(L"The seed must be a whole number of 1 to 15 digits.");
    kit::UseFixedSeed(*seed);
  } else if (argc != 1) {
    return Refused(L"usage: quandrela [--seed N]");
  }
  kit::win32::Win32Platform platform;
  kit::TApplication application(platform);
  return kit::TheProgram.Start();
}
