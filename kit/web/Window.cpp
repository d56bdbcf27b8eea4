#include "kit/web/Window.h"

#include <utility>
#include <vector>

namespace kit::web {

int WebWindows::Add(WebWindow& window) {
  windows_.push_back(&window);
  return static_cast<int>(windows_.size()) - 1;
}

WebWindow* WebWindows::At(int number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= windows_.size()) return nullptr;
  return windows_[static_cast<std::size_t>(number)];
}

WebWindow::WebWindow(WebWindows& windows, TForm& form)
    : windows_(windows), number_(windows.Add(*this)), form_(form) {
  const std::string& title = form_.Caption.Get();
  const Rect client = form_.ClientArea();
  page_new_window(number_, title.data(), static_cast<int>(title.size()), client.Width,
                  client.Height);
}

WebWindow::~WebWindow() { windows_.Remove(number_); }

void WebWindow::SetTitle() {
  const std::string& title = form_.Caption.Get();
  page_set_title(number_, title.data(), static_cast<int>(title.size()));
}

// The form asks for each rectangle merged with those it overlaps, so the ones it now holds go.
void WebWindow::Invalidate(const Rect& rect) {
  std::erase_if(due_, [&rect](const Rect& asked) { return rect.Contains(asked); });
  due_.push_back(rect);
  if (!frameAsked_) {
    frameAsked_ = true;
    page_request_frame(number_);
  }
}

void WebWindow::FormChanged(Aspect aspect) {
  switch (aspect) {
    case Aspect::Caption:
      SetTitle();
      break;
    case Aspect::Bounds: {
      const Rect client = form_.ClientArea();
      page_set_client_size(number_, client.Width, client.Height);
      break;
    }
    case Aspect::Visible:
      page_set_visible(number_, form_.Visible);
      break;
    case Aspect::Color:
    case Aspect::FontColor:
      Invalidate(form_.ClientArea());
      break;
  }
}

void WebWindow::Announce(const std::string& message) {
  page_announce(message.data(), static_cast<int>(message.size()));
}

bool WebWindow::Layout(double scale) {
  const Rect client = form_.ClientArea();
  if (!grid_.Lay(client.Width, client.Height, scale)) return false;
  regridded_ = true;
  return true;
}

// One crossing into the page a frame: the areas due, the drawing and the nodes' changes. A line
// where none was drawn before changes the grid: the window is drawn again whole on the new one
// before the page shows the frame.
void WebWindow::Paint(bool whole) {
  Region region = whole ? Region{form_.ClientArea()} : std::move(due_);
  due_.clear();
  frameAsked_ = false;
  for (;;) {
    for (const Rect& rect : region) stream_.Area(grid_.ToDevice(rect));
    form_.Draw(canvas_, region);
    if (!grid_.Relay()) break;
    regridded_ = true;
    stream_.Clear();
    region = {form_.ClientArea()};
  }
  reader_.Follow(stream_, grid_, std::exchange(regridded_, false));
  stream_.Paint(number_);
}

}  // namespace kit::web
