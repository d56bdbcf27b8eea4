#pragma once

#include "kit/win32/Windows.h"
// Windows' headers first: the accessibility interfaces build on them.
#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/AccessibleTree.h"
#include "kit/DeviceGrid.h"

namespace kit::win32 {

// A window's objects as Windows' screen readers find them: an MSAA object for each object of the
// form's tree, made as a reader first asks for it. The program's words go to a reader as UI
// Automation's notification where Windows has it, and otherwise as the window's value, which a
// reader says as it changes on the object with the focus.
class Win32Reader {
 public:
  // grid: where the window's client pixels lie on the screen's.
  Win32Reader(HWND window, const AccessibleTree& tree, Host& host, const DeviceGrid& grid);
  ~Win32Reader();
  Win32Reader(const Win32Reader&) = delete;
  Win32Reader& operator=(const Win32Reader&) = delete;

  // The answer to WM_GETOBJECT; 0 for what the window does not answer itself.
  LRESULT Answer(WPARAM wparam, LPARAM lparam);
  // Tells a listening reader that an object has a new name, the focus (none: the window's own) or
  // the selection.
  void NameChanged(int object) { Tell(EVENT_OBJECT_NAMECHANGE, object); }
  void FocusChanged(int object) { Tell(EVENT_OBJECT_FOCUS, object); }
  void SelectionChanged(int object) { Tell(EVENT_OBJECT_SELECTION, object); }
  void Announce(const std::string& message);
  // A screen reader has asked the window for its objects, as every reader does.
  bool Asked() const { return asked_; }

 private:
  class Object;
  class Notifications;

  void Tell(DWORD event, int object);
  Object& Of(int object);
  // Where an object lies on the screen, in device pixels; the client pixel at a point of it.
  RECT OnScreen(int object) const;
  POINT ToClient(LONG x, LONG y) const;

  HWND window_;
  const AccessibleTree& tree_;
  Host& host_;
  const DeviceGrid& grid_;
  bool asked_ = false;
  std::vector<Object*> objects_;  // by object, as made
  std::wstring lastSaid_;
  std::unique_ptr<Notifications> notifications_;
};

}  // namespace kit::win32
