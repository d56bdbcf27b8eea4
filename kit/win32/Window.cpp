#include "kit/win32/Window.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

#include "kit/win32/Keys.h"
#include "kit/win32/Utf16.h"

namespace kit::win32 {
namespace {

constexpr wchar_t ClassName[] = L"Quandrela";
// The ordinary sizeable frame with its title bar, system menu, minimise and maximise buttons.
constexpr DWORD Style = WS_OVERLAPPEDWINDOW;
constexpr UINT DesignDpi = 96;

double ScaleAt(UINT dpi) { return static_cast<double>(dpi) / DesignDpi; }

// Windows 10's calls for a window's own density, looked up as the game runs, so that it starts
// on Windows 7 and 8.1 too, where the screen's one density stands for every window's.
template <typename Call>
Call User32(const char* name) {
  return reinterpret_cast<Call>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

UINT DpiOf(HWND hwnd) {
  static const auto forWindow = User32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
  if (forWindow) return forWindow(hwnd);
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return static_cast<UINT>(dpi);
}

// The outer frame round a client area, as Windows draws it at that density.
void AdjustForDpi(RECT& outer, UINT dpi) {
  static const auto forDpi =
      User32<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  if (forDpi) {
    forDpi(&outer, Style, FALSE, 0, dpi);
  } else {
    AdjustWindowRectEx(&outer, Style, FALSE, 0);
  }
}

Rect FromRECT(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// A window kept inside the room for windows of the screen it is on, or where it is if that screen
// cannot be asked.
Rect KeptOnScreen(const Rect& window, HMONITOR monitor) {
  MONITORINFO screen{};
  screen.cbSize = sizeof screen;
  return GetMonitorInfoW(monitor, &screen) ? KeptInside(window, FromRECT(screen.rcWork)) : window;
}

}  // namespace

void Win32Window::RegisterClass(HINSTANCE instance) {
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = Procedure;
  type.hInstance = instance;
  type.hIcon = LoadIconW(instance, L"QUANDRELA");
  type.hIconSm = static_cast<HICON>(LoadImageW(instance, L"QUANDRELA", IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.lpszClassName = ClassName;
  RegisterClassExW(&type);
}

Win32Window::Win32Window(TForm& form, Host& host) : form_(form), host_(host) {
  hwnd_ = CreateWindowExW(0, ClassName, Utf16(form_.Caption.Get()).c_str(), Style, form_.Left,
                          form_.Top, form_.Width, form_.Height, nullptr, nullptr,
                          GetModuleHandleW(nullptr), this);
  const Rect client = form_.ClientArea();
  grid_.Lay(client.Width, client.Height, ScaleAt(DpiOf(hwnd_)));
  reader_ = std::make_unique<Win32Reader>(hwnd_, form_.Reader(), host_, grid_);
  cascade_ = OthersOpen();
  PlaceFrame();
}

// The game's windows of other runs of it: a second game comes up one title bar down and right
// of the first, both in sight, each its own game, as on the desktop.
int Win32Window::OthersOpen() const {
  int others = 0;
  for (HWND other = FindWindowExW(nullptr, nullptr, ClassName, nullptr); other;
       other = FindWindowExW(nullptr, other, ClassName, nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(other, &process);
    if (process != GetCurrentProcessId() && IsWindowVisible(other)) ++others;
  }
  return others;
}

Win32Window::~Win32Window() {
  reader_.reset();
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

void Win32Window::Show() {
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
}

SIZE Win32Window::OuterSize(UINT dpi) const {
  const Rect client = form_.ClientArea();
  const double scale = ScaleAt(dpi);
  RECT outer{0, 0, DeviceAxis(client.Width, scale, {}).Size(),
             DeviceAxis(client.Height, scale, {}).Size()};
  AdjustForDpi(outer, dpi);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// Left and Top of a form are those of its outer frame, at the screen's scale; its client area,
// drawn larger on a denser screen, has the screen's own frame round it. Where the whole window
// does not fit in the room for windows of the screen it is on, it is moved just enough.
void Win32Window::PlaceFrame() {
  const Rect client = form_.ClientArea();
  grid_.Lay(client.Width, client.Height, grid_.Scale());
  const SIZE outer = OuterSize(DpiOf(hwnd_));
  const double scale = grid_.Scale();
  RECT frame{0, 0, 0, 0};
  AdjustForDpi(frame, DpiOf(hwnd_));
  const LONG step = cascade_ * -frame.top;  // a title bar and the frame's edge a window
  const POINT designed{static_cast<LONG>(std::lround(form_.Left * scale)) + step,
                       static_cast<LONG>(std::lround(form_.Top * scale)) + step};
  const Rect place = KeptOnScreen({designed.x, designed.y, outer.cx, outer.cy},
                                  MonitorFromPoint(designed, MONITOR_DEFAULTTONEAREST));
  SetWindowPos(hwnd_, nullptr, place.Left, place.Top, place.Width, place.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  FitClient();
}

// Where the frame Windows drew is not the one asked for at this density (a window just moved to
// another screen), the window is sized again so that the client area is the grid's.
void Win32Window::FitClient() {
  RECT client, outer;
  if (!GetClientRect(hwnd_, &client) || !GetWindowRect(hwnd_, &outer)) return;
  const int wider = grid_.X().Size() - client.right, taller = grid_.Y().Size() - client.bottom;
  if (wider == 0 && taller == 0) return;
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left + wider,
               outer.bottom - outer.top + taller, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// After a change of the screens, a window left outside the room for windows is brought back in.
void Win32Window::KeepOnScreen() {
  RECT outer;
  if (!GetWindowRect(hwnd_, &outer)) return;
  const Rect was = FromRECT(outer);
  const Rect kept = KeptOnScreen(was, MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST));
  if (kept.Left != was.Left || kept.Top != was.Top) {
    SetWindowPos(hwnd_, nullptr, kept.Left, kept.Top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Win32Window::Invalidate(const Rect& rect) {
  const Rect device = grid_.ToDevice(rect);
  const RECT area{device.Left, device.Top, device.Right(), device.Bottom()};
  InvalidateRect(hwnd_, &area, FALSE);
}

void Win32Window::FormChanged(Aspect aspect) {
  switch (aspect) {
    case Aspect::Caption:
      SetWindowTextW(hwnd_, Utf16(form_.Caption.Get()).c_str());
      break;
    case Aspect::Bounds:
      PlaceFrame();
      break;
    case Aspect::Visible:
      ShowWindow(hwnd_, form_.Visible ? SW_SHOW : SW_HIDE);
      break;
    case Aspect::Color:
    case Aspect::FontColor:
      InvalidateRect(hwnd_, nullptr, FALSE);
      break;
  }
}

// What is due is drawn into a bitmap of the client area's size, then shown at once.
void Win32Window::Paint() {
  RECT client;
  GetClientRect(hwnd_, &client);
  Region region;
  if (HRGN due = CreateRectRgn(0, 0, 0, 0); due) {
    if (GetUpdateRgn(hwnd_, due, FALSE) != ERROR) {
      const DWORD size = GetRegionData(due, 0, nullptr);
      std::vector<char> data(size);
      auto* rects = reinterpret_cast<RGNDATA*>(data.data());
      if (size && GetRegionData(due, size, rects)) {
        const RECT* r = reinterpret_cast<const RECT*>(rects->Buffer);
        for (DWORD i = 0; i < rects->rdh.nCount; ++i)
          region.push_back(grid_.ToClient(FromRECT(r[i])));
      }
    }
    DeleteObject(due);
  }
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(hwnd_, &paint);
  HDC buffer = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, std::max<LONG>(client.right, 1),
                                          std::max<LONG>(client.bottom, 1));
  HGDIOBJ old = SelectObject(buffer, bitmap);
  canvas_.PaintOn(buffer);
  form_.Draw(canvas_, region);
  canvas_.PaintOn(nullptr);
  const RECT& due = paint.rcPaint;
  BitBlt(screen, due.left, due.top, due.right - due.left, due.bottom - due.top, buffer, due.left,
         due.top, SRCCOPY);
  SelectObject(buffer, old);
  DeleteObject(bitmap);
  DeleteDC(buffer);
  EndPaint(hwnd_, &paint);
  // A line where none was drawn before changes the grid: the window is drawn again whole on it.
  if (grid_.Relay()) InvalidateRect(hwnd_, nullptr, FALSE);
}

POINT Win32Window::ClientPoint(LPARAM lparam) const {
  return {grid_.X().ClientAt(GET_X_LPARAM(lparam)), grid_.Y().ClientAt(GET_Y_LPARAM(lparam))};
}

LRESULT CALLBACK Win32Window::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    static_cast<Win32Window*>(create->lpCreateParams)->hwnd_ = hwnd;
  }
  auto* window = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!window) return DefWindowProcW(hwnd, message, wparam, lparam);
  return window->Handle(message, wparam, lparam);
}

LRESULT Win32Window::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers it
    case WM_PAINT:
      Paint();
      return 0;
    case WM_LBUTTONDOWN: {
      SetCapture(hwnd_);
      const POINT at = ClientPoint(lparam);
      form_.Press(at.x, at.y);
      return 0;
    }
    case WM_LBUTTONUP: {
      ReleaseCapture();
      const POINT at = ClientPoint(lparam);
      form_.Release(at.x, at.y);
      return 0;
    }
    case WM_KEYDOWN:
      form_.KeyDown(static_cast<TKey>(wparam), ShiftStateNow());
      return 0;
    case WM_SYSKEYDOWN:
      // F10 and the Alt combinations are keys of the game's too; Windows keeps Alt+F4 and
      // Alt+Space, its close and its window menu.
      form_.KeyDown(static_cast<TKey>(wparam), ShiftStateNow());
      if (wparam == VK_F4 || wparam == VK_SPACE) break;
      return 0;
    case WM_SYSCHAR:
      if (wparam == L' ') break;
      return 0;  // no beep for an Alt key the window has no menu for
    case WM_GETOBJECT:
      if (reader_) {
        if (const LRESULT answer = reader_->Answer(wparam, lparam)) return answer;
      }
      break;
    case WM_CLOSE:
      form_.Close();
      return 0;
    // On a screen of another density the window is drawn at that scale, its size the client
    // area's at the new scale with the frame round it, where Windows suggests it.
    case WM_GETDPISCALEDSIZE: {
      *reinterpret_cast<SIZE*>(lparam) = OuterSize(static_cast<UINT>(wparam));
      return TRUE;
    }
    case WM_DPICHANGED: {
      const Rect client = form_.ClientArea();
      grid_.Lay(client.Width, client.Height, ScaleAt(HIWORD(wparam)));
      const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
      const SIZE outer = OuterSize(HIWORD(wparam));
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, outer.cx, outer.cy,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      FitClient();
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    }
    case WM_DISPLAYCHANGE:
      KeepOnScreen();
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

}  // namespace kit::win32
