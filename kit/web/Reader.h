#pragma once

#include <vector>

#include "kit/AccessibleTree.h"
#include "kit/DeviceGrid.h"
#include "kit/web/Page.h"

namespace kit::web {

// A window's objects mirrored into the page for its screen readers: a node for each, by the
// object's number, under its holder's, in reading order, placed where the object is drawn.
class WebReader {
 public:
  explicit WebReader(AccessibleTree& tree) : tree_(tree) {}

  // An object has a new name, which goes with the next paint.
  void NameChanged(int object);
  // Into a paint: the nodes the first time, then what changed since the last paint, placed on
  // the grid; every node's place after the grid has changed.
  void Follow(PaintStream& stream, const DeviceGrid& grid, bool regridded);
  // A screen reader pressed a node.
  void Activate(int node) const { tree_.Press(node); }

 private:
  int NodeOf(int object) const { return object == AccessibleTree::Window ? -1 : object; }

  AccessibleTree& tree_;
  bool made_ = false;
  int focused_ = AccessibleTree::None, selected_ = AccessibleTree::None;  // as the page has them
  std::vector<int> renamed_;                                              // each once
};

}  // namespace kit::web
