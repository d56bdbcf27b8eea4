#include "kit/win32/Reader.h"

// UI Automation's interfaces only: MinGW's header of its functions is not valid C++, and they are
// looked up as the program runs.
#include <uiautomationcore.h>

#include <atomic>

#include "kit/LastWords.h"
#include "kit/win32/Utf16.h"

namespace kit::win32 {
namespace {

// MSAA's role for each of the core's, in the order of Role.
constexpr LONG MsaaRoles[] = {ROLE_SYSTEM_CLIENT, ROLE_SYSTEM_GROUPING, ROLE_SYSTEM_PUSHBUTTON,
                              ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_PROGRESSBAR};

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

template <typename Function>
Function Find(HMODULE module, const char* name) {
  return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

// MSAA's two calls, from Windows' own folder: a DLL of that name beside the exe (a Downloads
// folder holds anything) never loads. Every DLL the exe imports is one of Windows' known DLLs,
// which Windows takes from its own folder whatever lies beside the exe.
struct Msaa {
  using FromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
  using FromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
  HMODULE module = LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  FromWindow accessibleObjectFromWindow = Find<FromWindow>(module, "AccessibleObjectFromWindow");
  FromObject lresultFromObject = Find<FromObject>(module, "LresultFromObject");
};

const Msaa& MsaaCalls() {
  static const Msaa calls;
  return calls;
}

// A COM object's IUnknown: the interface it serves and those that interface derives from, and
// its references, counted from any thread; it goes at its last release.
template <typename Interface, typename... Bases>
class Counted : public Interface {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(Interface) || ((id == __uuidof(Bases)) || ...)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~Counted() = default;

 private:
  std::atomic<ULONG> references_ = 1;
};

}  // namespace

// One object of the form's tree as an MSAA object: its role, name, place, state and press action
// as the core gives them, its children in reading order, and the child at a point. A child id
// names the object itself (CHILDID_SELF), one of its children (1 on) or any object of the window
// (its number, negative). Once its window has gone it answers that it is no longer there.
class Win32Reader::Object final : public Counted<IAccessible, IDispatch> {
 public:
  Object(Win32Reader& reader, int object) : reader_(&reader), object_(object) {}
  void Disconnect() { reader_ = nullptr; }

  // A reader calls IAccessible's methods as they are; there is nothing to script.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!reader_) return CO_E_OBJNOTCONNECTED;
    if (const int holder = Tree().ParentOf(object_); holder != AccessibleTree::None) {
      return Handed(holder, parent);
    }
    // The window's client area lies in the window that Windows describes.
    const auto fromWindow = MsaaCalls().accessibleObjectFromWindow;
    if (!fromWindow) return E_FAIL;
    return fromWindow(reader_->window_, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                      reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (!count) return E_POINTER;
    if (!reader_) return CO_E_OBJNOTCONNECTED;
    *count = static_cast<LONG>(Tree().ChildrenOf(object_).size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** child) override {
    if (!child) return E_POINTER;
    *child = nullptr;
    const int found = Resolve(id);
    return found == AccessibleTree::None ? E_INVALIDARG : Handed(found, child);
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* name) override {
    const int found = Resolve(id);
    if (found == AccessibleTree::None) return E_INVALIDARG;
    return Text(Utf16(Tree().NameOf(found)), name);
  }
  // The window's value is the last words said; a reader that reads it has them. A meter's is how
  // many of its parts are shown.
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* value) override {
    const int found = Resolve(id);
    if (found == AccessibleTree::None) return E_INVALIDARG;
    if (Tree().RoleOf(found) == Role::Meter) {
      return Text(std::to_wstring(Tree().ValueOf(found)), value);
    }
    if (found != AccessibleTree::Window || reader_->lastSaid_.empty()) return NoText(value);
    reader_->host_.Ending().Reached(LastWords::Progress::Received);
    return Text(reader_->lastSaid_, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* description) override {
    return Resolve(id) == AccessibleTree::None ? E_INVALIDARG : NoText(description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* role) override {
    if (!role) return E_POINTER;
    const int found = Resolve(id);
    if (found == AccessibleTree::None) return E_INVALIDARG;
    Number(role, MsaaRoles[static_cast<int>(Tree().RoleOf(found))]);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* state) override {
    if (!state) return E_POINTER;
    const int found = Resolve(id);
    if (found == AccessibleTree::None) return E_INVALIDARG;
    LONG flags = Tree().ShownOf(found) ? 0 : STATE_SYSTEM_INVISIBLE;
    const bool keyboard = GetFocus() == reader_->window_;
    if (found == AccessibleTree::Window) {
      flags |= STATE_SYSTEM_FOCUSABLE;
      if (keyboard && Tree().Focused() == AccessibleTree::None) flags |= STATE_SYSTEM_FOCUSED;
    } else if (Tree().RoleOf(found) == Role::StaticText) {
      flags |= STATE_SYSTEM_READONLY;
    }
    if (Tree().Pressable(found)) flags |= STATE_SYSTEM_FOCUSABLE;
    if (keyboard && found == Tree().Focused()) flags |= STATE_SYSTEM_FOCUSED;
    if (found == Tree().Selected()) flags |= STATE_SYSTEM_SELECTED;
    Number(state, flags);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT id, BSTR* help) override {
    return Resolve(id) == AccessibleTree::None ? E_INVALIDARG : NoText(help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
    if (topic) *topic = -1;
    return NoText(file);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT id, BSTR* shortcut) override {
    return Resolve(id) == AccessibleTree::None ? E_INVALIDARG : NoText(shortcut);
  }
  // The object with the keyboard's focus, or the window itself where it has the keyboard; the one
  // selected.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* id) override {
    if (!id) return E_POINTER;
    id->vt = VT_EMPTY;
    if (!reader_) return CO_E_OBJNOTCONNECTED;
    if (object_ != AccessibleTree::Window || GetFocus() != reader_->window_) return S_FALSE;
    return Hold(Tree().Focused(), id);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* id) override {
    if (!id) return E_POINTER;
    id->vt = VT_EMPTY;
    if (!reader_) return CO_E_OBJNOTCONNECTED;
    const int selected = Tree().Selected();
    return selected == AccessibleTree::None ? S_FALSE : Hold(selected, id);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* action) override {
    const int found = Resolve(id);
    if (found == AccessibleTree::None) return E_INVALIDARG;
    if (!Tree().Pressable(found)) return NoText(action);
    // Translators: what a Windows screen reader calls the press of a control that answers a click.
    return Text(Utf16(reader_->host_.Translated("Press")), action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT id) override {
    if (!left || !top || !width || !height) return E_POINTER;
    const int found = Resolve(id);
    if (found == AccessibleTree::None) return E_INVALIDARG;
    const RECT place = reader_->OnScreen(found);
    *left = place.left;
    *top = place.top;
    *width = place.right - place.left;
    *height = place.bottom - place.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT, VARIANT* end) override {
    if (end) end->vt = VT_EMPTY;
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* id) override {
    if (!id) return E_POINTER;
    id->vt = VT_EMPTY;
    if (!reader_) return CO_E_OBJNOTCONNECTED;
    const RECT place = reader_->OnScreen(object_);
    if (!Tree().ShownOf(object_) || x < place.left || x >= place.right || y < place.top ||
        y >= place.bottom) {
      return S_FALSE;
    }
    const POINT at = reader_->ToClient(x, y);
    if (const int child = Tree().ChildAt(object_, at.x, at.y); child != AccessibleTree::None) {
      id->vt = VT_DISPATCH;
      return Handed(child, &id->pdispVal);
    }
    Number(id, CHILDID_SELF);
    return S_OK;
  }
  // A press, as a click of the mouse is: through the application's dispatch point, at the top of
  // the loop, where Windows delivers the reader's call.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT id) override {
    const int found = Resolve(id);
    if (found == AccessibleTree::None) return E_INVALIDARG;
    return Tree().Press(found) ? S_OK : DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }

 private:
  ~Object() override = default;  // at its last release only
  const AccessibleTree& Tree() const { return reader_->tree_; }
  // The object a child id names, or None.
  int Resolve(const VARIANT& id) const {
    if (!reader_ || id.vt != VT_I4) return AccessibleTree::None;
    if (id.lVal == CHILDID_SELF) return object_;
    if (id.lVal < 0) return -id.lVal < Tree().Count() ? -id.lVal : AccessibleTree::None;
    const std::vector<int>& children = Tree().ChildrenOf(object_);
    const auto index = static_cast<std::size_t>(id.lVal) - 1;
    return index < children.size() ? children[index] : AccessibleTree::None;
  }
  // The object as a child id of this one's, or as itself where it is this one or none.
  HRESULT Hold(int object, VARIANT* id) const {
    if (object == AccessibleTree::None || object == object_) {
      Number(id, CHILDID_SELF);
      return S_OK;
    }
    id->vt = VT_DISPATCH;
    return Handed(object, &id->pdispVal);
  }
  HRESULT Handed(int object, IDispatch** out) const {
    Object& handed = reader_->Of(object);
    handed.AddRef();
    *out = &handed;
    return S_OK;
  }

  Win32Reader* reader_;
  const int object_;
};

// The game's words as UI Automation's notification, which readers say as it comes, on Windows 10
// (1709) and later. Its source is a window of its own inside the game's, with a provider of its
// own, so that the game's window stays the MSAA tree that readers know. Where Windows lacks the
// notification, there is none.
class Win32Reader::Notifications {
 public:
  explicit Notifications(HWND owner) {
    core_ = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!core_) return;
    raise_ = Find<RaiseNotification>(core_, "UiaRaiseNotificationEvent");
    return_ = Find<ReturnProvider>(core_, "UiaReturnRawElementProvider");
    host_ = Find<HostProvider>(core_, "UiaHostProviderFromHwnd");
    if (!raise_ || !return_ || !host_) return;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW type{};
    if (!GetClassInfoExW(instance, SourceClass, &type)) {
      type.cbSize = sizeof type;
      type.lpfnWndProc = Procedure;
      type.hInstance = instance;
      type.lpszClassName = SourceClass;
      RegisterClassExW(&type);
    }
    // Shown, and of no size: nothing to see or to click.
    source_ = CreateWindowExW(0, SourceClass, L"", WS_CHILD | WS_VISIBLE | WS_DISABLED, 0, 0, 0, 0,
                              owner, nullptr, instance, nullptr);
    if (!source_) return;
    provider_ = new Provider(source_, host_);
    SetWindowLongPtrW(source_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~Notifications() {
    if (source_) {
      return_(source_, 0, 0, nullptr);  // UI Automation lets go of the provider
      SetWindowLongPtrW(source_, GWLP_USERDATA, 0);
      DestroyWindow(source_);
    }
    if (provider_) provider_->Release();
    if (core_) FreeLibrary(core_);
  }
  Notifications(const Notifications&) = delete;
  Notifications& operator=(const Notifications&) = delete;

  bool Available() const { return source_ != nullptr; }
  void Say(const std::string& message) {
    BSTR words = SysAllocString(Utf16(message).c_str());
    BSTR activity = SysAllocString(L"Quandrela.Words");
    raise_(provider_, ActionCompleted, ImportantMostRecent, words, activity);
    SysFreeString(activity);
    SysFreeString(words);
  }

 private:
  // Its kind and processing are numbers: MinGW's headers lack their names.
  using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
  using ReturnProvider = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
  using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
  static constexpr wchar_t SourceClass[] = L"QuandrelaWords";
  // What UI Automation asks for with WM_GETOBJECT: a window's provider.
  static constexpr LONG UiaRootObjectId = -25;
  // NotificationKind_ActionCompleted and NotificationProcessing_ImportantMostRecent: the words
  // say what the player's act or the turn did, and each supersedes the one before.
  static constexpr int ActionCompleted = 2;
  static constexpr int ImportantMostRecent = 1;

  // The source's element: its window's, as UI Automation's own provider for a window describes
  // it, and nothing more.
  class Provider final : public Counted<IRawElementProviderSimple> {
   public:
    Provider(HWND hwnd, HostProvider host) : hwnd_(hwnd), host_(host) {}

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
      if (!options) return E_POINTER;
      *options = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider |
                                              ProviderOptions_UseComThreading);
      return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override {
      if (!pattern) return E_POINTER;
      *pattern = nullptr;
      return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override {
      if (!value) return E_POINTER;
      value->vt = VT_EMPTY;  // the window's own
      return S_OK;
    }
    HRESULT STDMETHODCALLTYPE
    get_HostRawElementProvider(IRawElementProviderSimple** host) override {
      if (!host) return E_POINTER;
      *host = nullptr;
      return host_(hwnd_, host);
    }

   private:
    HWND hwnd_;
    HostProvider host_;
  };

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = reinterpret_cast<Notifications*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && message == WM_GETOBJECT && static_cast<LONG>(lparam) == UiaRootObjectId) {
      return self->return_(hwnd, wparam, lparam, self->provider_);
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }

  HMODULE core_ = nullptr;
  RaiseNotification raise_ = nullptr;
  ReturnProvider return_ = nullptr;
  HostProvider host_ = nullptr;
  HWND source_ = nullptr;
  Provider* provider_ = nullptr;
};

Win32Reader::Win32Reader(HWND window, const AccessibleTree& tree, Host& host,
                         const DeviceGrid& grid)
    : window_(window),
      tree_(tree),
      host_(host),
      grid_(grid),
      notifications_(std::make_unique<Notifications>(window)) {}

// A reader may hold on to an object after the window has gone: it is told so from then on.
Win32Reader::~Win32Reader() {
  for (Object* object : objects_) {
    if (!object) continue;
    object->Disconnect();
    object->Release();
  }
}

Win32Reader::Object& Win32Reader::Of(int object) {
  if (objects_.empty()) objects_.resize(static_cast<std::size_t>(tree_.Count()));
  Object*& made = objects_[static_cast<std::size_t>(object)];
  if (!made) made = new Object(*this, object);
  return *made;
}

LRESULT Win32Reader::Answer(WPARAM wparam, LPARAM lparam) {
  if (static_cast<LONG>(lparam) != static_cast<LONG>(OBJID_CLIENT)) return 0;
  asked_ = true;
  host_.Ending().Asked();
  const auto fromObject = MsaaCalls().lresultFromObject;
  if (!fromObject) return 0;
  return fromObject(__uuidof(IAccessible), wparam,
                    static_cast<IAccessible*>(&Of(AccessibleTree::Window)));
}

void Win32Reader::Tell(DWORD event, int object) {
  NotifyWinEvent(event, window_, OBJID_CLIENT,
                 object <= AccessibleTree::Window ? CHILDID_SELF : -object);
}

void Win32Reader::Announce(const std::string& message) {
  if (notifications_->Available()) {
    notifications_->Say(message);
    return;
  }
  lastSaid_ = Utf16(message);
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

RECT Win32Reader::OnScreen(int object) const {
  const Rect bounds = tree_.BoundsOf(object);
  POINT origin{0, 0};
  ClientToScreen(window_, &origin);
  const Rect device = grid_.ToDevice(bounds);
  return {origin.x + device.Left, origin.y + device.Top, origin.x + device.Right(),
          origin.y + device.Bottom()};
}

POINT Win32Reader::ToClient(LONG x, LONG y) const {
  POINT at{x, y};
  ScreenToClient(window_, &at);
  return {grid_.X().ClientAt(at.x), grid_.Y().ClientAt(at.y)};
}

}  // namespace kit::win32
