#pragma once

#include "kit/win32/Windows.h"
// Windows' headers first: UI Automation's build on them. Its interfaces only: MinGW's header of
// its functions is not valid C++, and they are looked up as the program runs.
#include <uiautomationcore.h>

#include <string>

namespace kit::win32 {

// The game's words as UI Automation's notification, which readers say as it comes, on Windows
// 10 (1709) and later. Its source is a window of its own inside the game's, with a provider of
// its own, so that the game's window stays the MSAA tree that readers know. Where Windows lacks
// the notification, there is none: Available() says so.
class UiaNotifications {
 public:
  explicit UiaNotifications(HWND owner);
  ~UiaNotifications();
  UiaNotifications(const UiaNotifications&) = delete;
  UiaNotifications& operator=(const UiaNotifications&) = delete;

  bool Available() const { return source_ != nullptr; }
  void Say(const std::string& message);

 private:
  class Provider;
  // Its kind and processing are numbers: MinGW's headers lack their names.
  using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
  using ReturnProvider = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
  using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  HMODULE core_ = nullptr;
  RaiseNotification raise_ = nullptr;
  ReturnProvider return_ = nullptr;
  HostProvider host_ = nullptr;
  HWND source_ = nullptr;
  Provider* provider_ = nullptr;
};

}  // namespace kit::win32
