#include "kit/win32/Platform.h"

#include <algorithm>
#include <string_view>

#include "kit/Forms.h"
#include "kit/win32/Utf16.h"
#include "kit/win32/Window.h"
#include "kit/win32/Words.h"

namespace kit::win32 {
namespace {

constexpr wchar_t MessagesClass[] = L"QuandrelaPlatform";
constexpr UINT BoxClosed = WM_APP;  // lparam: the box

}  // namespace

// A clock that the loop knows of for as long as it lives.
class Win32Platform::Alarm : public Win32Clock {
 public:
  Alarm(std::function<void()> wake, Win32Platform& platform)
      : Win32Clock(std::move(wake)), platform_(platform) {
    platform_.clocks_.push_back(this);
  }
  ~Alarm() override { std::erase(platform_.clocks_, static_cast<Win32Clock*>(this)); }

 private:
  Win32Platform& platform_;
};

// A message box on a thread of its own, so that the loop goes on and no handler runs inside
// another. It has no owner across threads; the main window takes no input while it is open, as
// under a window-modal box.
struct Win32Platform::ErrorBox {
  std::wstring Title, Text;
  bool EndsProgram;
  HWND Told;  // the platform's window, told when the box has closed
  HANDLE Thread = nullptr;
  DWORD Id = 0;

  static DWORD WINAPI Show(void* parameter) {
    auto* box = static_cast<ErrorBox*>(parameter);
    MessageBoxW(nullptr, box->Text.c_str(), box->Title.c_str(),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    PostMessageW(box->Told, BoxClosed, 0, reinterpret_cast<LPARAM>(box));
    return 0;
  }
};

Win32Platform::Win32Platform() = default;

// The window font comes with the program, for this process only: nothing is installed.
void Win32Platform::Initialize(Host& host) {
  host_ = &host;
  // The windows' accessible objects are served to readers in other processes through COM.
  OleInitialize(nullptr);
  if (const std::string_view font = Resource(L"WINDOWFONT", RT_RCDATA); !font.empty()) {
    DWORD fonts = 0;
    AddFontMemResourceEx(const_cast<char*>(font.data()), static_cast<DWORD>(font.size()), nullptr,
                         &fonts);
  }
  HINSTANCE instance = GetModuleHandleW(nullptr);
  Win32Window::RegisterClass(instance);
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = Procedure;
  type.hInstance = instance;
  type.lpszClassName = MessagesClass;
  RegisterClassExW(&type);
  messages_ =
      CreateWindowExW(0, MessagesClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this);
}

// A box still open as the program ends is closed, and its thread waited for.
Win32Platform::~Win32Platform() {
  for (const auto& box : boxes_) {
    while (WaitForSingleObject(box->Thread, 20) == WAIT_TIMEOUT) {
      EnumThreadWindows(
          box->Id,
          [](HWND hwnd, LPARAM) -> BOOL {
            PostMessageW(hwnd, WM_CLOSE, 0, 0);
            return TRUE;
          },
          0);
    }
    CloseHandle(box->Thread);
  }
  if (messages_) DestroyWindow(messages_);
}

std::string Win32Platform::MessageCatalogue() const { return CarriedCatalogue(); }

std::unique_ptr<FormView> Win32Platform::Realize(TForm& form) {
  return std::make_unique<Win32Window>(form, *host_);
}

// Waits for a message or a clock's timer, whichever comes first, and handles every message there
// is before it waits again.
void Win32Platform::RunLoop() {
  for (;;) {
    std::vector<HANDLE> handles;
    for (Win32Clock* clock : clocks_) handles.push_back(clock->Handle());
    const DWORD count = static_cast<DWORD>(handles.size());
    const DWORD woken = MsgWaitForMultipleObjectsEx(count, handles.data(), INFINITE, QS_ALLINPUT,
                                                    MWMO_INPUTAVAILABLE);
    if (woken < WAIT_OBJECT_0 + count) {
      HANDLE fired = handles[woken - WAIT_OBJECT_0];
      for (Win32Clock* clock : clocks_) {
        if (clock->Handle() == fired) {
          clock->Fired();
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

Win32Window* Win32Platform::MainWindow() const {
  TForm* main = host_->MainForm();
  return main ? dynamic_cast<Win32Window*>(main->View()) : nullptr;
}

void Win32Platform::ShowErrorMessage(const std::string& message, bool endsProgram) {
  auto box = std::make_unique<ErrorBox>(
      ErrorBox{Utf16(host_->ProgramName()), Utf16(message), endsProgram, messages_});
  box->Thread = CreateThread(nullptr, 0, ErrorBox::Show, box.get(), 0, &box->Id);
  if (!box->Thread) return;
  if (boxes_.empty()) {
    if (Win32Window* main = MainWindow()) EnableWindow(main->Handle(), FALSE);
  }
  boxes_.push_back(std::move(box));
}

void Win32Platform::Closed(ErrorBox* box) {
  auto found = std::find_if(boxes_.begin(), boxes_.end(),
                            [box](const auto& open) { return open.get() == box; });
  if (found == boxes_.end()) return;
  WaitForSingleObject(box->Thread, INFINITE);  // it has posted its last word
  CloseHandle(box->Thread);
  const bool ends = box->EndsProgram;
  boxes_.erase(found);
  if (boxes_.empty()) {
    if (Win32Window* main = MainWindow()) {
      EnableWindow(main->Handle(), TRUE);
      SetForegroundWindow(main->Handle());
    }
  }
  if (ends) QuitLoop();
}

LRESULT CALLBACK Win32Platform::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* platform = reinterpret_cast<Win32Platform*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (platform && message == BoxClosed) {
    platform->Closed(reinterpret_cast<ErrorBox*>(lparam));
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

std::unique_ptr<Scheduler> Win32Platform::NewScheduler(std::function<void()> wake) {
  return std::make_unique<Alarm>(std::move(wake), *this);
}

// A reader says it is there, or has asked the window for its objects, as every reader does.
bool Win32Platform::ScreenReaderListens() const {
  BOOL running = FALSE;
  if (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running) return true;
  const Win32Window* main = MainWindow();
  return main && main->ReaderAsked();
}

}  // namespace kit::win32
