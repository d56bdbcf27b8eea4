#include "kit/win32/UiaNotifications.h"

#include <atomic>

#include "kit/win32/Utf16.h"

namespace kit::win32 {
namespace {

constexpr wchar_t SourceClass[] = L"QuandrelaWords";
// What UI Automation asks for with WM_GETOBJECT: a window's provider.
constexpr LONG UiaRootObjectId = -25;
// UI Automation's NotificationKind_ActionCompleted and NotificationProcessing_ImportantMostRecent:
// the words say what the player's act or the turn did, and each supersedes the one before.
constexpr int ActionCompleted = 2;
constexpr int ImportantMostRecent = 1;

template <typename Function>
Function Find(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

// The source's element: its window's, as UI Automation's own provider for a window describes
// it, and nothing more.
class UiaNotifications::Provider final : public IRawElementProviderSimple {
 public:
  Provider(HWND hwnd, HostProvider host) : hwnd_(hwnd), host_(host) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(IRawElementProviderSimple)) {
      *object = static_cast<IRawElementProviderSimple*>(this);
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
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
    if (!host) return E_POINTER;
    *host = nullptr;
    return host_(hwnd_, host);
  }

 private:
  HWND hwnd_;
  HostProvider host_;
  std::atomic<ULONG> references_ = 1;
};

UiaNotifications::UiaNotifications(HWND owner) {
  core_ = LoadLibraryExW(L"uiautomationcore.dll", nullptr, 0);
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

UiaNotifications::~UiaNotifications() {
  if (source_) {
    return_(source_, 0, 0, nullptr);  // UI Automation lets go of the provider
    SetWindowLongPtrW(source_, GWLP_USERDATA, 0);
    DestroyWindow(source_);
  }
  if (provider_) provider_->Release();
  if (core_) FreeLibrary(core_);
}

void UiaNotifications::Say(const std::string& message) {
  if (!Available()) return;
  BSTR words = SysAllocString(Utf16(message).c_str());
  BSTR activity = SysAllocString(L"Quandrela.Words");
  raise_(provider_, ActionCompleted, ImportantMostRecent, words, activity);
  SysFreeString(activity);
  SysFreeString(words);
}

LRESULT CALLBACK UiaNotifications::Procedure(HWND hwnd, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  auto* self = reinterpret_cast<UiaNotifications*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self && message == WM_GETOBJECT && static_cast<LONG>(lparam) == UiaRootObjectId) {
    return self->return_(hwnd, wparam, lparam, self->provider_);
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace kit::win32
