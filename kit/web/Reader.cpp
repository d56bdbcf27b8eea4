#include "kit/web/Reader.h"

#include <algorithm>
#include <utility>

namespace kit::web {
namespace {

// The page's role for each of the core's, in the order of Role.
constexpr const char* PageRoles[] = {"application", "group", "button", "text", "meter"};

}  // namespace

void WebReader::NameChanged(int object) {
  if (std::find(renamed_.begin(), renamed_.end(), object) == renamed_.end()) {
    renamed_.push_back(object);
  }
}

// The nodes follow the objects' places and visibility as drawn, and their reading order, which
// only an object that moves can change.
void WebReader::Follow(PaintStream& stream, const DeviceGrid& grid, bool regridded) {
  const AccessibleTree::Changes changes = tree_.Look();
  const bool fresh = !std::exchange(made_, true);
  std::vector<int> order;
  if (fresh || changes.Reordered || regridded) order = tree_.ReadingOrder();
  if (fresh) {
    for (const int object : order) {
      stream.Node(object, NodeOf(tree_.ParentOf(object)),
                  PageRoles[static_cast<int>(tree_.RoleOf(object))], tree_.NameOf(object),
                  tree_.Pressable(object));
    }
  } else {
    for (const int object : renamed_) {
      if (object != AccessibleTree::Window) stream.Name(object, tree_.NameOf(object));
    }
    if (changes.Reordered) {
      for (const int object : order) stream.Order(object, NodeOf(tree_.ParentOf(object)));
    }
  }
  renamed_.clear();
  for (const int object : regridded ? order : changes.Placed) {
    stream.Place(object, grid.ToDevice(tree_.BoundsOf(object)), tree_.ShownOf(object));
  }
  for (const int object : changes.Valued) {
    stream.Value(object, tree_.ValueOf(object), tree_.MostOf(object));
  }
  if (const int focused = tree_.Focused(); focused != focused_)
    stream.Focus(NodeOf(focused_ = focused));
  if (const int selected = tree_.Selected(); selected != selected_) {
    stream.Select(NodeOf(selected_ = selected));
  }
}

}  // namespace kit::web
