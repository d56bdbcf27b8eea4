#include "kit/win32/AccessibleTree.h"

#include "kit/Application.h"
#include "kit/Placement.h"
#include "kit/win32/AccessibleObject.h"
#include "kit/win32/Utf16.h"

namespace kit::win32 {

AccessibleTree::AccessibleTree(HWND hwnd, TForm& form, const int& scale)
    : hwnd_(hwnd), form_(form), scale_(scale) {}

// A reader may hold on to an object after the window has gone: it is told so from then on.
AccessibleTree::~AccessibleTree() {
  for (auto& [control, object] : objects_) {
    object->Disconnect();
    object->Release();
  }
}

LRESULT AccessibleTree::Answer(WPARAM wparam, LPARAM lparam) {
  if (static_cast<LONG>(lparam) != static_cast<LONG>(OBJID_CLIENT)) return 0;
  if (Application) Application->Ending().Asked();
  return LresultFromObject(__uuidof(IAccessible), wparam, static_cast<IAccessible*>(&Of(form_)));
}

void AccessibleTree::NameChanged(TControl& control) {
  const LONG child = &control == &form_ ? CHILDID_SELF : -IdOf(control);
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd_, OBJID_CLIENT, child);
}

void AccessibleTree::Announce(const std::string& message) {
  lastSaid_ = Utf16(message);
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

AccessibleObject& AccessibleTree::Of(TControl& control) {
  auto found = objects_.find(&control);
  if (found != objects_.end()) return *found->second;
  IdOf(control);
  return *objects_.emplace(&control, new AccessibleObject(*this, control)).first->second;
}

LONG AccessibleTree::IdOf(TControl& control) {
  auto found = ids_.find(&control);
  if (found != ids_.end()) return found->second;
  byId_.push_back(&control);
  return ids_.emplace(&control, static_cast<LONG>(byId_.size())).first->second;
}

TControl* AccessibleTree::ById(LONG id) const {
  const auto index = static_cast<std::size_t>(id) - 1;
  return id > 0 && index < byId_.size() ? byId_[index] : nullptr;
}

RECT AccessibleTree::OnScreen(const TControl& control) const {
  const Rect bounds = &control == &form_ ? ClientArea(form_) : BoundsInWindow(control);
  POINT origin{0, 0};
  ClientToScreen(hwnd_, &origin);
  return {origin.x + bounds.Left * scale_, origin.y + bounds.Top * scale_,
          origin.x + bounds.Right() * scale_, origin.y + bounds.Bottom() * scale_};
}

POINT AccessibleTree::ToClient(LONG x, LONG y) const {
  POINT at{x, y};
  ScreenToClient(hwnd_, &at);
  return {at.x / scale_, at.y / scale_};
}

}  // namespace kit::win32
