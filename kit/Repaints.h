#pragma once

#include <optional>
#include <vector>

#include "kit/Geometry.h"

namespace kit {

// What a window has yet to draw again, to be asked of its front end in as few rectangles as cover
// it: a rectangle that overlaps one already asked for is merged with it into their bounds. The
// board's cells overlap their neighbours, so a scroll asks for one rectangle rather than forty.
// What the bounds take in beyond the changes is drawn again as it was.
class Repaints {
 public:
  // The rectangle to ask for, if rect is not within one asked for already.
  std::optional<Rect> Ask(Rect rect);
  // The window has drawn what was asked for.
  void Drawn() { asked_.clear(); }

 private:
  std::vector<Rect> asked_;
};

}  // namespace kit
