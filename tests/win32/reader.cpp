// A small screen reader of the tests' own, run under Wine beside the game: it reads the game's
// window from another process as Windows' readers do, through MSAA.
//   reader tree              every object, depth first: depth, role, state, place, action, name
//   reader press NAME        presses the first pressable object of that name
//   reader at X Y            the name of the object at a point of the screen
//   reader listen SECONDS    says it is there, as a reader does, and reads the game's window once
//                            it is up; then prints each value that the window takes, for as long
//                            as that
#include <windows.h>
// Windows' headers first: the accessibility interfaces build on them.
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

VARIANT Self() {
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

std::string Utf8(const wchar_t* text) {
  if (!text) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  utf8.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
  return utf8;
}

// One of an object's texts, by the method that reads it.
std::string TextOf(IAccessible* object,
                   HRESULT (STDMETHODCALLTYPE IAccessible::*read)(VARIANT, BSTR*)) {
  BSTR text = nullptr;
  (object->*read)(Self(), &text);
  std::string utf8 = Utf8(text);
  SysFreeString(text);
  return utf8;
}

std::string Name(IAccessible* object) { return TextOf(object, &IAccessible::get_accName); }
std::string Action(IAccessible* object) {
  return TextOf(object, &IAccessible::get_accDefaultAction);
}

IAccessible* Child(IAccessible* object, LONG index) {
  VARIANT id;
  id.vt = VT_I4;
  id.lVal = index;
  IDispatch* dispatch = nullptr;
  if (object->get_accChild(id, &dispatch) != S_OK || !dispatch) return nullptr;
  IAccessible* child = nullptr;
  dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&child));
  dispatch->Release();
  return child;
}

void Print(IAccessible* object, int depth) {
  VARIANT role, state;
  VariantInit(&role);
  VariantInit(&state);
  object->get_accRole(Self(), &role);
  object->get_accState(Self(), &state);
  LONG left = 0, top = 0, width = 0, height = 0;
  object->accLocation(&left, &top, &width, &height, Self());
  std::printf("%d\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\t%s\t%s\n", depth, role.lVal, state.lVal, left, top,
              width, height, Action(object).c_str(), Name(object).c_str());
  LONG count = 0;
  object->get_accChildCount(&count);
  for (LONG i = 1; i <= count; ++i) {
    if (IAccessible* child = Child(object, i)) {
      Print(child, depth + 1);
      child->Release();
    }
  }
}

bool Press(IAccessible* object, const std::string& name) {
  if (Name(object) == name && !Action(object).empty()) {
    return object->accDoDefaultAction(Self()) == S_OK;
  }
  LONG count = 0;
  object->get_accChildCount(&count);
  for (LONG i = 1; i <= count; ++i) {
    IAccessible* child = Child(object, i);
    if (!child) continue;
    const bool pressed = Press(child, name);
    child->Release();
    if (pressed) return true;
  }
  return false;
}

std::string At(IAccessible* object, LONG x, LONG y) {
  VARIANT hit;
  VariantInit(&hit);
  if (object->accHitTest(x, y, &hit) != S_OK) return {};
  if (hit.vt == VT_DISPATCH && hit.pdispVal) {
    IAccessible* child = nullptr;
    hit.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&child));
    hit.pdispVal->Release();
    if (!child) return {};
    std::string name = At(child, x, y);
    child->Release();
    return name;
  }
  return Name(object);
}

void CALLBACK ValueChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                           DWORD) {
  wchar_t type[32] = L"";
  GetClassNameW(window, type, 32);
  if (std::wcscmp(type, L"Quandrela") != 0) return;
  IAccessible* accessible = nullptr;
  VARIANT id;
  VariantInit(&id);
  if (AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child),
                                &accessible, &id) != S_OK) {
    return;
  }
  BSTR value = nullptr;
  if (accessible->get_accValue(id, &value) == S_OK) {
    std::printf("%s\n", Utf8(value).c_str());
    std::fflush(stdout);
  }
  SysFreeString(value);
  accessible->Release();
}

IAccessible* WindowObject(HWND window) {
  IAccessible* root = nullptr;
  if (!window ||
      AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&root)) != S_OK) {
    return nullptr;
  }
  return root;
}

int Listen(DWORD seconds) {
  SystemParametersInfoW(SPI_SETSCREENREADER, TRUE, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
  const ULONGLONG end = GetTickCount64() + seconds * 1000ull;
  IAccessible* root = nullptr;
  while (!(root = WindowObject(FindWindowW(L"Quandrela", nullptr)))) {
    if (GetTickCount64() >= end) return 1;
    Sleep(50);
  }
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                                       ValueChanged, 0, 0, WINEVENT_OUTOFCONTEXT);
  if (!hook) return 1;
  std::printf("listening to %s\n", Name(root).c_str());
  std::fflush(stdout);
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  UnhookWinEvent(hook);
  root->Release();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CoInitialize(nullptr);
  if (argc == 3 && std::string(argv[1]) == "listen") {
    const int status = Listen(static_cast<DWORD>(std::atol(argv[2])));
    CoUninitialize();
    return status;
  }
  IAccessible* root = WindowObject(FindWindowW(L"Quandrela", nullptr));
  if (!root) {
    std::fputs("reader: no window of the game's to read\n", stderr);
    return 1;
  }
  const std::string command = argc > 1 ? argv[1] : "";
  int status = 0;
  if (command == "tree" && argc == 2) {
    Print(root, 0);
  } else if (command == "press" && argc == 3) {
    status = Press(root, argv[2]) ? 0 : 1;
  } else if (command == "at" && argc == 4) {
    std::printf("%s\n", At(root, std::atol(argv[2]), std::atol(argv[3])).c_str());
  } else {
    std::fputs("usage: reader tree | press NAME | at X Y | listen SECONDS\n", stderr);
    status = 2;
  }
  std::fflush(stdout);
  root->Release();
  CoUninitialize();
  return status;
}
