#include "kit/win32/AccessibleObject.h"

#include <vector>

#include "kit/Accessible.h"
#include "kit/Application.h"
#include "kit/Placement.h"
#include "kit/win32/AccessibleTree.h"
#include "kit/win32/Utf16.h"

namespace kit::win32 {
namespace {

LONG RoleNumber(const TControl& control) {
  switch (RoleOf(control)) {
    case Role::Window:
      return ROLE_SYSTEM_CLIENT;
    case Role::Grouping:
      return ROLE_SYSTEM_GROUPING;
    case Role::Button:
      return ROLE_SYSTEM_PUSHBUTTON;
    case Role::StaticText:
      break;
  }
  return ROLE_SYSTEM_STATICTEXT;
}

HRESULT Text(const std::wstring& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = text.empty() ? nullptr : SysAllocString(text.c_str());
  return *out ? S_OK : S_FALSE;
}

HRESULT NoText(BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return S_FALSE;
}

void Number(VARIANT* out, LONG value) {
  out->vt = VT_I4;
  out->lVal = value;
}

}  // namespace

AccessibleObject::AccessibleObject(AccessibleTree& tree, TControl& control)
    : tree_(&tree), control_(control) {}

HRESULT AccessibleObject::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG AccessibleObject::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// A reader calls IAccessible's methods as they are; there is nothing to script.
HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}
HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}
HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
  return E_NOTIMPL;
}

TControl* AccessibleObject::Resolve(const VARIANT& id) const {
  if (!tree_ || id.vt != VT_I4) return nullptr;
  if (id.lVal == CHILDID_SELF) return &control_;
  if (id.lVal < 0) return tree_->ById(-id.lVal);
  const std::vector<TControl*> children = AccessibleChildrenOf(control_);
  const auto index = static_cast<std::size_t>(id.lVal) - 1;
  return index < children.size() ? children[index] : nullptr;
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
  if (!parent) return E_POINTER;
  *parent = nullptr;
  if (!tree_) return CO_E_OBJNOTCONNECTED;
  if (TControl* holder = AccessibleParentOf(control_)) {
    AccessibleObject& object = tree_->Of(*holder);
    object.AddRef();
    *parent = &object;
    return S_OK;
  }
  // The window's client area lies in the window that Windows describes.
  return AccessibleObjectFromWindow(tree_->Window(), static_cast<DWORD>(OBJID_WINDOW),
                                    __uuidof(IDispatch), reinterpret_cast<void**>(parent));
}

HRESULT AccessibleObject::get_accChildCount(LONG* count) {
  if (!count) return E_POINTER;
  if (!tree_) return CO_E_OBJNOTCONNECTED;
  *count = static_cast<LONG>(AccessibleChildrenOf(control_).size());
  return S_OK;
}

HRESULT AccessibleObject::get_accChild(VARIANT id, IDispatch** child) {
  if (!child) return E_POINTER;
  *child = nullptr;
  TControl* found = Resolve(id);
  if (!found) return E_INVALIDARG;
  AccessibleObject& object = tree_->Of(*found);
  object.AddRef();
  *child = &object;
  return S_OK;
}

HRESULT AccessibleObject::get_accName(VARIANT id, BSTR* name) {
  TControl* control = Resolve(id);
  if (!control) return E_INVALIDARG;
  return Text(Utf16(control->Caption.Get()), name);
}

// The window's value is the last words said; a reader that reads it has them.
HRESULT AccessibleObject::get_accValue(VARIANT id, BSTR* value) {
  TControl* control = Resolve(id);
  if (!control) return E_INVALIDARG;
  if (control != &tree_->Form() || tree_->LastSaid().empty()) return NoText(value);
  if (Application) Application->Ending().Reached(LastWords::Progress::Received);
  return Text(tree_->LastSaid(), value);
}

HRESULT AccessibleObject::get_accDescription(VARIANT id, BSTR* description) {
  return Resolve(id) ? NoText(description) : E_INVALIDARG;
}

HRESULT AccessibleObject::get_accRole(VARIANT id, VARIANT* role) {
  if (!role) return E_POINTER;
  TControl* control = Resolve(id);
  if (!control) return E_INVALIDARG;
  Number(role, RoleNumber(*control));
  return S_OK;
}

HRESULT AccessibleObject::get_accState(VARIANT id, VARIANT* state) {
  if (!state) return E_POINTER;
  TControl* control = Resolve(id);
  if (!control) return E_INVALIDARG;
  LONG flags = Shown(*control) ? 0 : STATE_SYSTEM_INVISIBLE;
  if (control == &tree_->Form()) {
    flags |= STATE_SYSTEM_FOCUSABLE;
    if (GetFocus() == tree_->Window()) flags |= STATE_SYSTEM_FOCUSED;
  } else if (RoleOf(*control) == Role::StaticText) {
    flags |= STATE_SYSTEM_READONLY;
  }
  Number(state, flags);
  return S_OK;
}

HRESULT AccessibleObject::get_accHelp(VARIANT id, BSTR* help) {
  return Resolve(id) ? NoText(help) : E_INVALIDARG;
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) {
  if (topic) *topic = -1;
  return NoText(file);
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT id, BSTR* shortcut) {
  return Resolve(id) ? NoText(shortcut) : E_INVALIDARG;
}

// The window has the keyboard, never a control of it.
HRESULT AccessibleObject::get_accFocus(VARIANT* id) {
  if (!id) return E_POINTER;
  if (!tree_) return CO_E_OBJNOTCONNECTED;
  if (&control_ == &tree_->Form() && GetFocus() == tree_->Window()) {
    Number(id, CHILDID_SELF);
    return S_OK;
  }
  id->vt = VT_EMPTY;
  return S_FALSE;
}

HRESULT AccessibleObject::get_accSelection(VARIANT* id) {
  if (!id) return E_POINTER;
  id->vt = VT_EMPTY;
  return S_FALSE;
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT id, BSTR* action) {
  TControl* control = Resolve(id);
  if (!control) return E_INVALIDARG;
  return Pressable(*control) ? Text(L"Press", action) : NoText(action);
}

HRESULT AccessibleObject::accSelect(LONG, VARIANT) { return DISP_E_MEMBERNOTFOUND; }

HRESULT AccessibleObject::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                      VARIANT id) {
  if (!left || !top || !width || !height) return E_POINTER;
  TControl* control = Resolve(id);
  if (!control) return E_INVALIDARG;
  const RECT place = tree_->OnScreen(*control);
  *left = place.left;
  *top = place.top;
  *width = place.right - place.left;
  *height = place.bottom - place.top;
  return S_OK;
}

HRESULT AccessibleObject::accNavigate(LONG, VARIANT, VARIANT* end) {
  if (end) end->vt = VT_EMPTY;
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::accHitTest(LONG x, LONG y, VARIANT* id) {
  if (!id) return E_POINTER;
  id->vt = VT_EMPTY;
  if (!tree_) return CO_E_OBJNOTCONNECTED;
  const RECT place = tree_->OnScreen(control_);
  if (!Shown(control_) || x < place.left || x >= place.right || y < place.top ||
      y >= place.bottom) {
    return S_FALSE;
  }
  const POINT at = tree_->ToClient(x, y);
  if (TControl* child = ShownChildAt(control_, at.x, at.y)) {
    AccessibleObject& object = tree_->Of(*child);
    object.AddRef();
    id->vt = VT_DISPATCH;
    id->pdispVal = &object;
  } else {
    Number(id, CHILDID_SELF);
  }
  return S_OK;
}

// A press, as a click of the mouse is: through the application's dispatch point, at the top of
// the loop, where Windows delivers the reader's call.
HRESULT AccessibleObject::accDoDefaultAction(VARIANT id) {
  TControl* control = Resolve(id);
  if (!control) return E_INVALIDARG;
  if (!Pressable(*control) || !Shown(*control)) return DISP_E_MEMBERNOTFOUND;
  control->Click();
  return S_OK;
}

HRESULT AccessibleObject::put_accName(VARIANT, BSTR) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) { return DISP_E_MEMBERNOTFOUND; }

}  // namespace kit::win32
