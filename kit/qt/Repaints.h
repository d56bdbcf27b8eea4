#pragma once

#include <QRect>
#include <QWidget>
#include <utility>
#include <vector>

namespace kit::qt {

// What a window has yet to repaint, asked of Qt in as few rectangles as cover it: a rectangle
// that overlaps one already asked for is merged with it into their bounds. The board's cells
// overlap their neighbours, so a scroll asks for one rectangle rather than adding forty to the
// region Qt keeps, which costs it more with every rectangle added. What the bounds take in
// beyond the changes is drawn again as it was.
class Repaints {
 public:
  explicit Repaints(QWidget& window) : window_(window) {}

  void Ask(QRect rect);
  // The window has drawn what was asked for: call from its paint event.
  void Drawn() { asked_.clear(); }

  // A control has moved (or is new), so the window works out again where its controls lie
  // before it next draws them; until then it keeps what it worked out.
  void Moved() { moved_ = true; }
  bool TakeMoved() { return std::exchange(moved_, false); }

 private:
  QWidget& window_;
  std::vector<QRect> asked_;
  bool moved_ = true;
};

}  // namespace kit::qt
