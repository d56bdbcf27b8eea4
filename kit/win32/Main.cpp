// Windows' entry: the program on the Win32 platform. When its start-up returns, the loop has
// ended, and the application destroys the windows before the platform goes. "--seed N" deals the
// same boards at every start, for the tests.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "kit/Application.h"
#include "kit/Program.h"
#include "kit/Random.h"
#include "kit/win32/Win32Platform.h"

namespace {

std::optional<std::uint64_t> SeedOf(const char* text) {
  const std::size_t length = std::strlen(text);
  if (length == 0 || length > 15 || std::strspn(text, "0123456789") != length) return std::nullopt;
  return std::stoull(text);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--seed") == 0) {
    const auto seed = SeedOf(argv[2]);
    if (!seed) {
      MessageBoxW(nullptr, L"The seed must be a whole number of 1 to 15 digits.", L"quandrela",
                  MB_OK | MB_ICONERROR);
      return 2;
    }
    kit::UseFixedSeed(*seed);
  } else if (argc != 1) {
    MessageBoxW(nullptr, L"usage: quandrela [--seed N]", L"quandrela", MB_OK | MB_ICONERROR);
    return 2;
  }
  kit::win32::Win32Platform platform;
  kit::TApplication application(platform);
  return kit::TheProgram.Start();
}
