/*
 * Ties the kit's start, windows, errors, timers and ending to calls on the page. Initialize has to
 * come first, as LoopEnding and ShowErrorMessage reach the main form and the program's name
 * through the host it stores.
 */
#include "kit/web/Platform.h"

#include <cstring>

#include "kit/Controls.h"
#include "kit/Forms.h"
#include "kit/WindowFont.h"
#include "kit/web/Clock.h"
#include "kit/web/Page.h"

namespace kit::web {

void WebPlatform::Initialize(Host& host) {
  host_ = &host;
  const FrameSize frame;
  const std::vector<int> commands = PaintStream::Layout();
  // commands is a local vector, so the pointer holds for the length of this call alone.
  page_start(WindowFontPixels, frame.Left, frame.Top, frame.Right, frame.Bottom, commands.data(),
             static_cast<int>(commands.size()));
}

std::unique_ptr<FormView> WebPlatform::Realize(TForm& form) {
  return std::make_unique<WebWindow>(windows_, form);
}

// The page shows the window's last picture at once, with how the game ended.
void WebPlatform::LoopEnding() {
  const TForm* main = host_->MainForm();
  // Without a main form the page still gets its call, with an empty outcome of length 0.
  const std::string outcome = main ? main->Outcome() : std::string();
  page_game_over(outcome.data(), static_cast<int>(outcome.size()));
}

void WebPlatform::QuitLoop() { page_quit(); }

// Titled by the program's name, as on the desktop.
void WebPlatform::ShowErrorMessage(const std::string& message, bool endsProgram) {
  const char* title = host_->ProgramName();
  page_show_error(title, static_cast<int>(std::strlen(title)), message.data(),
                  static_cast<int>(message.size()), endsProgram ? 1 : 0);
}

std::unique_ptr<Scheduler> WebPlatform::NewScheduler(std::function<void()> wake) {
  return std::make_unique<WebClock>(std::move(wake));
}

}  // namespace kit::web
