#pragma once

#include <string>
#include <vector>

#include "kit/Forms.h"
#include "tests/support/RecordingCanvas.h"

namespace testing_support {

class VirtualPlatform;

// A front end's window with no screen: it keeps what the form asks of it, and draws the form on a
// recording canvas when a test paints it.
class VirtualWindow : public kit::FormView {
 public:
  VirtualWindow(kit::TForm& form, VirtualPlatform& platform) : form_(form), platform_(platform) {}
  VirtualWindow(const VirtualWindow&) = delete;
  VirtualWindow& operator=(const VirtualWindow&) = delete;

  kit::Canvas& Measures() override { return measures_; }
  void Show() override;
  void Invalidate(const kit::Rect& rect) override { invalid.push_back(rect); }
  void FormChanged(kit::Aspect aspect) override { formChanges.push_back(aspect); }
  void NameChanged(int object) override { renamed.push_back(form_.Reader().NameOf(object)); }
  void FocusChanged(int object) override { focused.push_back(object); }
  void SelectionChanged(int object) override { selected.push_back(object); }
  void Announce(const std::string& message) override;

  // Draws what has been asked for since the last paint, as a front end's next paint does.
  RecordingCanvas PaintInvalid() { return Paint(std::exchange(invalid, {})); }
  RecordingCanvas Paint(const kit::Region& region) {
    RecordingCanvas canvas;
    form_.Draw(canvas, region);
    return canvas;
  }

  std::vector<kit::Rect> invalid;
  std::vector<kit::Aspect> formChanges;
  std::vector<std::string> renamed;    // the objects' new names
  std::vector<int> focused, selected;  // the objects that took the focus, the selection

 private:
  kit::TForm& form_;
  VirtualPlatform& platform_;
  RecordingCanvas measures_;
};

}  // namespace testing_support
