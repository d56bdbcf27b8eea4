#pragma once

#include <utility>
#include <vector>

#include "kit/Controls.h"
#include "kit/web/WebCanvas.h"

namespace kit::web {

// A form's window in the page: a drawn frame around a canvas, which the form draws on once a
// frame, and over it the form's controls mirrored for the page's screen readers.
class WebWindow : public FormView {
 public:
  WebWindow(int number, TForm& form);
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  TForm& Form() const { return form_; }

  Canvas& Measures() override { return canvas_; }
  void Invalidate(const Rect& rect) override;
  void FormChanged(Aspect aspect) override;
  void NameChanged(TControl& control) override;

  // From the page: draws what is due, or all of it after the canvas has changed size.
  void Paint(bool whole);
  // From the page: a screen reader pressed a node.
  void Activate(int node);

 private:
  struct Node {
    TControl* Control;
    Rect Bounds;
    bool Shown;
  };

  std::vector<std::pair<TControl*, TControl*>> ReadingOrder() const;
  int NodeOf(const TControl* control) const;  // -1 for the window itself
  void PlaceNodes();

  const int number_;
  TForm& form_;
  WebCanvas canvas_;
  Region due_;
  bool frameAsked_ = false;
  std::vector<Node> nodes_;  // in the reading order of the window's start
  std::vector<std::pair<TControl*, TControl*>> order_;  // as the page holds the nodes now
};

}  // namespace kit::web
