#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/FrontEnd.h"

namespace testing_support {

// A canvas that keeps what is drawn on it, in order. Every character of the window font is 6
// pixels wide and a line 13 pixels high.
class RecordingCanvas : public kit::Canvas {
 public:
  static constexpr int CharWidth = 6;
  static constexpr int Line = 13;

  struct Fill {
    kit::Rect rect;
    kit::TColor color;
  };
  struct Text {
    kit::Rect box, clip;
    std::string text;
    kit::TAlignment alignment;
    kit::TColor color;
  };

  void FillRect(const kit::Rect& rect, kit::TColor color) override {
    fills.push_back({rect, color});
  }
  void DrawText(const kit::Rect& box, const kit::Rect& clip, const std::string& text,
                kit::TAlignment alignment, kit::TColor color) override {
    texts.push_back({box, clip, text, alignment, color});
  }
  int TextWidth(const std::string& text) override {
    return static_cast<int>(text.size()) * CharWidth;
  }
  int LineHeight() override { return Line; }

  // The colour that the last fill over a pixel left there; nullopt where nothing was drawn.
  std::optional<kit::TColor> ColorAt(int x, int y) const {
    for (auto fill = fills.rbegin(); fill != fills.rend(); ++fill) {
      if (fill->rect.Contains(x, y)) return fill->color;
    }
    return std::nullopt;
  }
  // The texts drawn with this caption.
  std::vector<Text> TextsOf(const std::string& caption) const {
    std::vector<Text> found;
    for (const Text& t : texts) {
      if (t.text == caption) found.push_back(t);
    }
    return found;
  }

  std::vector<Fill> fills;
  std::vector<Text> texts;
};

}  // namespace testing_support
