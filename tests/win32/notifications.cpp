// UI Automation's notification as Windows 10 has it, for the game's tests under Wine, whose own
// lacks it: built as uiautomationcore.dll and put beside the game, it writes each notification
// down, one line each (kind, processing, words in UTF-8), in the file QUANDRELA_NOTIFICATIONS
// names. The provider that the game returns for its source is taken as given.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// Windows' headers first: the strings of COM build on them.
#include <oleauto.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
  if (!text) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace

extern "C" {

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(void* provider, int kind, int processing, BSTR words, BSTR activity) {
  const char* log = std::getenv("QUANDRELA_NOTIFICATIONS");
  if (!provider || !activity || !log) return E_INVALIDARG;
  if (std::FILE* file = std::fopen(log, "ab")) {
    std::fprintf(file, "%d\t%d\t%s\n", kind, processing, Utf8(words).c_str());
    std::fclose(file);
  }
  return S_OK;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, void*) {
  return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, void** host) {
  if (host) *host = nullptr;
  return E_NOTIMPL;
}
}
