#pragma once

// The kit on Windows, the Win32 front end (see kit/FrontEnd.h):
//  [x] Platform: a message loop that waits for the clocks too, error boxes on threads of their own
//  [x] Scheduler: Clock.h, high-resolution waitable timers on the performance counter
//  [x] FormView: Window.h, one top-level window a form, Windows' own frame, GDI through a buffer
//  [x] Canvas: Canvas.h, GDI at a whole number of device pixels a client pixel
//  [x] Keys: Keys.h, Windows' virtual-key codes as they come
//  [x] Input: Window.h, the left button, the keys, the close box
//  [x] Reader: Reader.h, MSAA objects from the form's tree; UI Automation's notifications
//  [x] Words: Words.h, the catalogues the program carries, by the interface languages
//  [x] Main: Main.cpp

#include <memory>
#include <vector>

#include "kit/FrontEnd.h"
#include "kit/win32/Clock.h"
#include "kit/win32/Windows.h"

namespace kit::win32 {

class Win32Window;

// The kit on Windows: a top-level window for each form, the message loop waiting for the
// clocks' timers too, and the window font carried in the program.
class Win32Platform : public Platform {
 public:
  Win32Platform();
  ~Win32Platform() override;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  void Initialize(Host& host) override;
  std::unique_ptr<FormView> Realize(TForm& form) override;
  void RunLoop() override;
  void QuitLoop() override;
  void ShowErrorMessage(const std::string& message, bool endsProgram) override;
  std::unique_ptr<Scheduler> NewScheduler(std::function<void()> wake) override;
  bool ScreenReaderListens() const override;
  std::string MessageCatalogue() const override;

 private:
  class Alarm;
  struct ErrorBox;

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void Closed(ErrorBox* box);
  Win32Window* MainWindow() const;

  Host* host_ = nullptr;
  HWND messages_ = nullptr;  // the platform's own, for what the boxes' threads tell it
  std::vector<Win32Clock*> clocks_;
  std::vector<std::unique_ptr<ErrorBox>> boxes_;
};

}  // namespace kit::win32
