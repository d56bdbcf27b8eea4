#pragma once

#include <string>
#include <vector>

#include "kit/Controls.h"
#include "tests/support/RecordingCanvas.h"

namespace testing_support {

// A front end's window with no screen: it keeps what the form asks of it, and draws the form on a
// recording canvas when a test paints it.
class VirtualWindow : public kit::FormView {
 public:
  explicit VirtualWindow(kit::TForm& form) : form_(form) { form_.Attach(this); }
  ~VirtualWindow() override { form_.Attach(nullptr); }
  VirtualWindow(const VirtualWindow&) = delete;
  VirtualWindow& operator=(const VirtualWindow&) = delete;

  kit::Canvas& Measures() override { return measures_; }
  void Invalidate(const kit::Rect& rect) override { invalid.push_back(rect); }
  void FormChanged(kit::Aspect aspect) override { formChanges.push_back(aspect); }
  void NameChanged(kit::TControl& control) override { renamed.push_back(control.Name); }

  // Draws what has been asked for since the last paint, as a front end's next paint does.
  RecordingCanvas PaintInvalid() { return Paint(std::exchange(invalid, {})); }
  RecordingCanvas Paint(const kit::Region& region) {
    RecordingCanvas canvas;
    form_.Draw(canvas, region);
    return canvas;
  }

  std::vector<kit::Rect> invalid;
  std::vector<kit::Aspect> formChanges;
  std::vector<std::string> renamed;

 private:
  kit::TForm& form_;
  RecordingCanvas measures_;
};

}  // namespace testing_support
