#include "kit/Accessible.h"

#include <algorithm>
#include <tuple>

#include "kit/Placement.h"

namespace kit {
namespace {

const TControl& WindowOf(const TControl& control) {
  const TControl* top = &control;
  while (top->Parent) top = top->Parent;
  return *top;
}

// Every control in holder, at any depth, each before what it holds.
void AddDescendants(const TControl& holder, std::vector<TControl*>& all) {
  if (const TWinControl* inner = holder.Holder()) {
    for (TControl* child : inner->Children) {
      all.push_back(child);
      AddDescendants(*child, all);
    }
  }
}

bool Holds(const TControl& holder, const TControl& control) {
  for (const TControl* up = control.Parent; up; up = up->Parent) {
    if (up == &holder) return true;
  }
  return false;
}

long long Area(const Rect& rect) { return static_cast<long long>(rect.Width) * rect.Height; }

}  // namespace

Role RoleOf(const TControl& control) {
  if (!control.Parent) return Role::Window;
  if (dynamic_cast<const TGroupBox*>(&control)) return Role::Grouping;
  return Pressable(control) ? Role::Button : Role::StaticText;
}

TControl* AccessibleParentOf(const TControl& control) {
  if (!control.Parent) return nullptr;
  if (control.Parent->Parent) return control.Parent;  // it is drawn only inside what holds it
  TWinControl* window = control.Parent;
  std::vector<TControl*> all;
  AddDescendants(*window, all);
  const Rect bounds = BoundsInWindow(control);
  TControl* parent = window;
  long long parentArea = 0;
  for (TControl* group : all) {
    if (group == &control || RoleOf(*group) != Role::Grouping || Holds(control, *group)) continue;
    const Rect frame = BoundsInWindow(*group);
    if (!frame.Contains(bounds)) continue;
    if (parent == window || Area(frame) < parentArea) {
      parent = group;
      parentArea = Area(frame);
    }
  }
  return parent;
}

std::vector<TControl*> AccessibleChildrenOf(const TControl& holder) {
  if (!holder.Holder()) return {};
  std::vector<TControl*> all;
  AddDescendants(WindowOf(holder), all);
  struct Placed {
    Rect Bounds;
    std::size_t Made;  // ties keep the order of the tree
    TControl* Control;
  };
  std::vector<Placed> placed;
  for (TControl* control : all) {
    if (AccessibleParentOf(*control) == &holder) {
      placed.push_back({BoundsInWindow(*control), placed.size(), control});
    }
  }
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return std::tie(a.Bounds.Top, a.Bounds.Left, a.Made) <
           std::tie(b.Bounds.Top, b.Bounds.Left, b.Made);
  });
  std::vector<TControl*> children;
  for (const Placed& p : placed) children.push_back(p.Control);
  return children;
}

TControl* ShownChildAt(const TControl& holder, int x, int y) {
  const TControl& window = WindowOf(holder);
  TControl* hit = ControlAt(*window.Holder(), x, y);
  for (TControl* up = hit; up; up = AccessibleParentOf(*up)) {
    if (AccessibleParentOf(*up) == &holder) return up;
  }
  return nullptr;
}

}  // namespace kit
