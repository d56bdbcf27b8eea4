#include "kit/win32/Win32Platform.h"

#include <cwchar>
#include <string_view>
#include <thread>

#include "kit/Languages.h"
#include "kit/win32/Utf16.h"

namespace kit::win32 {

// A scheduler that the loop knows of for as long as it lives.
class Win32Platform::Alarm : public WaitableScheduler {
 public:
  Alarm(std::function<void()> wake, std::vector<WaitableScheduler*>& known)
      : WaitableScheduler(std::move(wake)), known_(known) {
    known_.push_back(this);
  }
  ~Alarm() override { std::erase(known_, static_cast<WaitableScheduler*>(this)); }

 private:
  std::vector<WaitableScheduler*>& known_;
};

namespace {

// The bytes of one of the program's resources; empty where it has none.
std::string_view Resource(const wchar_t* name, const wchar_t* type) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(instance, name, type);
  HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
  if (!loaded) return {};
  return {static_cast<const char*>(LockResource(loaded)), SizeofResource(instance, found)};
}

// The player's interface languages, best first ("fr-FR").
std::vector<std::string> PlayersLanguages() {
  ULONG count = 0;
  ULONG size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size)) return {};
  std::wstring names(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
  std::vector<std::string> languages;
  for (const wchar_t* name = names.c_str(); *name; name += std::wcslen(name) + 1) {
    languages.emplace_back(name, name + std::wcslen(name));  // names are ASCII
  }
  return languages;
}

}  // namespace

// The window font comes with the program, for this process only: nothing is installed.
void Win32Platform::Initialize() {
  // The windows' accessible objects are served to readers in other processes through COM.
  OleInitialize(nullptr);
  if (const std::string_view font = Resource(L"WINDOWFONT", RT_RCDATA); !font.empty()) {
    DWORD fonts = 0;
    AddFontMemResourceEx(const_cast<char*>(font.data()), static_cast<DWORD>(font.size()), nullptr,
                         &fonts);
  }
  Win32Window::RegisterClass(GetModuleHandleW(nullptr));
}

// The program carries a catalogue for each of its languages.
std::string Win32Platform::MessageCatalogue() const {
  for (const std::string& name : CatalogueNames(PlayersLanguages())) {
    if (const std::string_view words = Resource(Utf16(name).c_str(), L"CATALOGUE");
        !words.empty()) {
      return std::string(words);
    }
  }
  return {};
}

void Win32Platform::Realize(TForm& form) {
  windows_[&form] = std::make_unique<Win32Window>(form, readerAsked_);
}

void Win32Platform::Release(TForm& form) { windows_.erase(&form); }

void Win32Platform::Show(TForm& form) {
  if (Win32Window* window = WindowOf(form)) {
    ShowWindow(window->Handle(), SW_SHOW);
    SetForegroundWindow(window->Handle());
  }
}

// Waits for a message or a scheduler's timer, whichever comes first, and handles every message
// there is before it waits again.
void Win32Platform::RunLoop() {
  for (;;) {
    std::vector<HANDLE> handles;
    for (WaitableScheduler* scheduler : schedulers_) handles.push_back(scheduler->Handle());
    const DWORD count = static_cast<DWORD>(handles.size());
    const DWORD woken = MsgWaitForMultipleObjectsEx(count, handles.data(), INFINITE, QS_ALLINPUT,
                                                    MWMO_INPUTAVAILABLE);
    if (woken < WAIT_OBJECT_0 + count) {
      HANDLE fired = handles[woken - WAIT_OBJECT_0];
      for (WaitableScheduler* scheduler : schedulers_) {
        if (scheduler->Handle() == fired) {
          scheduler->Fired();
          break;
        }
      }
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

void Win32Platform::QuitLoop() { PostQuitMessage(0); }

// The box has a thread of its own, so that the loop goes on and no handler runs inside another;
// it keeps the main window from input while it is open, as a window-modal box does.
void Win32Platform::ShowErrorMessage(const std::string& message) {
  HWND owner = nullptr;
  if (Application && Application->MainForm) {
    if (Win32Window* window = WindowOf(*Application->MainForm)) owner = window->Handle();
  }
  std::thread([owner, text = Utf16(message)] {
    MessageBoxW(owner, text.c_str(), L"quandrela", MB_OK | MB_ICONERROR);
  }).detach();
}

std::unique_ptr<Scheduler> Win32Platform::NewScheduler(std::function<void()> wake) {
  return std::make_unique<Alarm>(std::move(wake), schedulers_);
}

// A reader says it is there, or has asked a window for its objects, as every reader does.
bool Win32Platform::ScreenReaderListens() const {
  BOOL running = FALSE;
  return readerAsked_ || (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running);
}

void Win32Platform::Announce(TForm& form, const std::string& message) {
  if (Win32Window* window = WindowOf(form)) window->Announce(message);
}

Win32Window* Win32Platform::WindowOf(const TForm& form) const {
  auto found = windows_.find(&form);
  return found == windows_.end() ? nullptr : found->second.get();
}

}  // namespace kit::win32
