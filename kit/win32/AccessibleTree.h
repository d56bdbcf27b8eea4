#pragma once

#include "kit/win32/Windows.h"
// Windows' headers first: the accessibility interfaces build on them.
#include <oleacc.h>

#include <map>
#include <string>
#include <vector>

#include "kit/Controls.h"

namespace kit::win32 {

class AccessibleObject;

// A window's controls as Windows' screen readers find them: an MSAA object for each, from the
// core's accessible model, made as a reader first asks for it. Each control also has an id of its
// own, by which the window's object finds it for an event about it.
class AccessibleTree {
 public:
  AccessibleTree(HWND hwnd, TForm& form, const int& scale);
  ~AccessibleTree();
  AccessibleTree(const AccessibleTree&) = delete;
  AccessibleTree& operator=(const AccessibleTree&) = delete;

  // The answer to WM_GETOBJECT.
  LRESULT Answer(WPARAM wparam, LPARAM lparam);
  // Tells a listening reader that a control has a new caption.
  void NameChanged(TControl& control);
  // Has a reader say the message: it is the window's value, which a reader says as it changes
  // on the object with the focus, as it reads out the live region of a page.
  void Announce(const std::string& message);
  const std::wstring& LastSaid() const { return lastSaid_; }

  AccessibleObject& Of(TControl& control);
  TControl* ById(LONG id) const;
  LONG IdOf(TControl& control);
  // Where a control lies on the screen, in device pixels.
  RECT OnScreen(const TControl& control) const;
  // The client pixel at a point of the screen.
  POINT ToClient(LONG x, LONG y) const;
  HWND Window() const { return hwnd_; }
  TForm& Form() const { return form_; }

 private:
  HWND hwnd_;
  TForm& form_;
  const int& scale_;
  std::map<const TControl*, AccessibleObject*> objects_;
  std::map<const TControl*, LONG> ids_;
  std::vector<TControl*> byId_;
  std::wstring lastSaid_;
};

}  // namespace kit::win32
