#include "kit/qt/Repaints.h"

namespace kit::qt {

void Repaints::Ask(QRect rect) {
  for (auto asked = asked_.begin(); asked != asked_.end();) {
    if (asked->contains(rect)) return;
    if (asked->intersects(rect)) {
      rect |= *asked;
      asked = asked_.erase(asked);
    } else {
      ++asked;
    }
  }
  asked_.push_back(rect);
  window_.update(rect);
}

}  // namespace kit::qt
