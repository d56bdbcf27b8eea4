#include "kit/Repaints.h"

namespace kit {

std::optional<Rect> Repaints::Ask(Rect rect) {
  if (rect.Empty()) return std::nullopt;
  for (auto asked = asked_.begin(); asked != asked_.end();) {
    if (asked->Contains(rect)) return std::nullopt;
    if (asked->Intersects(rect)) {
      rect = rect.United(*asked);
      asked = asked_.erase(asked);
    } else {
      ++asked;
    }
  }
  asked_.push_back(rect);
  return rect;
}

}  // namespace kit
