// A move to a screen of another density, which Wine never makes, for the game's tests: built as
// uiautomationcore.dll and put where the game loads that from, it waits, inside the game's own
// process, for the game's window to be shown, then asks it for its size at the density that
// QUANDRELA_DPI_CHANGE names and moves it there as Windows does, with a suggested rectangle of
// Windows' own; the size asked is written to the file QUANDRELA_DPI_LOG names.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

HWND ShownWindow() {
  for (HWND window = FindWindowExW(nullptr, nullptr, L"Quandrela", nullptr); window;
       window = FindWindowExW(nullptr, window, L"Quandrela", nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

DWORD WINAPI Change(void*) {
  const char* asked = std::getenv("QUANDRELA_DPI_CHANGE");
  const char* log = std::getenv("QUANDRELA_DPI_LOG");
  if (!asked || !log) return 0;
  const UINT dpi = static_cast<UINT>(std::atoi(asked));
  HWND window = nullptr;
  for (int tries = 0; !window && tries < 400; ++tries) {
    Sleep(50);
    window = ShownWindow();
  }
  if (!window) return 0;
  Sleep(1000);  // the first picture drawn at the density the game started at
  SIZE size{};
  const LRESULT answered =
      SendMessageW(window, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size));
  RECT now{};
  GetWindowRect(window, &now);
  RECT suggested{now.left, now.top, now.left + 100, now.top + 100};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  if (std::FILE* file = std::fopen(log, "wb")) {
    std::fprintf(file, "%d\t%ld\t%ld\n", static_cast<int>(answered), size.cx, size.cy);
    std::fclose(file);
  }
  return 0;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (HANDLE thread = CreateThread(nullptr, 0, Change, nullptr, 0, nullptr)) CloseHandle(thread);
  }
  return TRUE;
}
