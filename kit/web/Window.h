#pragma once

#include <vector>

#include "kit/Forms.h"
#include "kit/web/Canvas.h"
#include "kit/web/Page.h"
#include "kit/web/Reader.h"

namespace kit::web {

class WebWindow;

// The page's windows by their numbers, each for as long as it lives.
class WebWindows {
 public:
  int Add(WebWindow& window);
  void Remove(int number) { windows_[static_cast<std::size_t>(number)] = nullptr; }
  // The window by its number, if it is still there.
  WebWindow* At(int number) const;

 private:
  std::vector<WebWindow*> windows_;
};

// A form's window in the page: a drawn frame around a canvas, which the form draws on once a
// frame, and over it the form's objects mirrored for the page's screen readers.
class WebWindow : public FormView {
 public:
  WebWindow(WebWindows& windows, TForm& form);
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  TForm& Form() const { return form_; }

  Canvas& Measures() override { return canvas_; }
  void Show() override { page_set_visible(number_, 1); }
  void Invalidate(const Rect& rect) override;
  void FormChanged(Aspect aspect) override;
  void NameChanged(int object) override { reader_.NameChanged(object); }
  // The focus and the selection go to the page with the next paint, which a change of either
  // always asks for.
  void FocusChanged(int) override {}
  void SelectionChanged(int) override {}
  void Announce(const std::string& message) override;

  // From the page: the window at a scale, device pixels a client pixel; whether its picture
  // changes with it.
  bool Layout(double scale);
  // From the page: draws what is due, or all of it after the canvas has changed size.
  void Paint(bool whole);
  // From the page: the client pixel at a device pixel of the canvas (-1 outside).
  int ClientX(int device) const { return grid_.X().ClientAt(device); }
  int ClientY(int device) const { return grid_.Y().ClientAt(device); }
  // From the page: a screen reader pressed a node.
  void Activate(int node) const { reader_.Activate(node); }

 private:
  void SetTitle();

  WebWindows& windows_;
  const int number_;
  TForm& form_;
  PaintStream stream_;
  DeviceGrid grid_;
  WebCanvas canvas_{stream_, grid_};
  WebReader reader_{form_.Reader()};
  Region due_;
  bool frameAsked_ = false;
  bool regridded_ = true;  // since the nodes were last placed
};

}  // namespace kit::web
