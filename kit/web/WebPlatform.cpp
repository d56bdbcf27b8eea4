#include "kit/web/WebPlatform.h"

#include "kit/CaptionCache.h"
#include "kit/Placement.h"
#include "kit/WindowFont.h"
#include "kit/web/Page.h"
#include "kit/web/WebScheduler.h"

namespace kit::web {

void WebPlatform::Initialize() {
  const FrameSize frame;
  page_set_window_style(WindowFontPixels, frame.Left, frame.Top, frame.Right, frame.Bottom,
                        static_cast<int>(CaptionCache<int>::Kept));
}

void WebPlatform::Realize(TForm& form) {
  const int number = static_cast<int>(windows_.size());
  windows_.push_back(std::make_unique<WebWindow>(number, form));
}

void WebPlatform::Release(TForm& form) {
  for (auto& window : windows_) {
    if (window && &window->Form() == &form) window.reset();
  }
}

void WebPlatform::Show(TForm& form) {
  for (std::size_t number = 0; number < windows_.size(); ++number) {
    if (windows_[number] && &windows_[number]->Form() == &form) {
      page_set_visible(static_cast<int>(number), 1);
    }
  }
}

void WebPlatform::QuitLoop() { page_game_over(); }

// Titled by the program's name, as on the desktop.
void WebPlatform::ShowErrorMessage(const std::string& message) {
  page_show_error("quandrela", message.c_str());
}

std::unique_ptr<Scheduler> WebPlatform::NewScheduler(std::function<void()> wake) {
  return std::make_unique<WebScheduler>(std::move(wake));
}

void WebPlatform::Announce(TForm&, const std::string& message) { page_announce(message.c_str()); }

WebWindow* WebPlatform::Window(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= windows_.size()) return nullptr;
  return windows_[static_cast<std::size_t>(number)].get();
}

}  // namespace kit::web
