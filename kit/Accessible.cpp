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

// Every control of a window, at any depth, each before what it holds.
std::vector<TControl*> ControlsOf(const TControl& window) {
  std::vector<TControl*> all;
  AddDescendants(window, all);
  return all;
}

// The group boxes among controls.
std::vector<TControl*> GroupsAmong(std::vector<TControl*> controls) {
  std::erase_if(controls, [](const TControl* c) { return RoleOf(*c) != Role::Grouping; });
  return controls;
}

// What holds control for a screen reader, among the group boxes of its window.
TControl* HolderAmong(const TControl& control, const std::vector<TControl*>& groups) {
  if (!control.Parent) return nullptr;
  if (control.Parent->Parent) return control.Parent;  // it is drawn only inside what holds it
  const Rect bounds = BoundsInWindow(control);
  TControl* holder = control.Parent;
  long long area = 0;
  for (TControl* group : groups) {
    if (group == &control || Holds(control, *group)) continue;
    const Rect frame = BoundsInWindow(*group);
    if (frame.Contains(bounds) && (holder == control.Parent || Area(frame) < area)) {
      holder = group;
      area = Area(frame);
    }
  }
  return holder;
}

}  // namespace

Role RoleOf(const TControl& control) {
  if (!control.Parent) return Role::Window;
  if (control.Holder()) return Role::Grouping;  // a group box, which holds controls of its own
  return Pressable(control) ? Role::Button : Role::StaticText;
}

TControl* AccessibleParentOf(const TControl& control) {
  return HolderAmong(control, GroupsAmong(ControlsOf(WindowOf(control))));
}

std::vector<TControl*> AccessibleChildrenOf(const TControl& holder) {
  if (!holder.Holder()) return {};
  const std::vector<TControl*> all = ControlsOf(WindowOf(holder));
  const std::vector<TControl*> groups = GroupsAmong(all);
  struct Placed {
    Rect Bounds;
    std::size_t Made;  // ties keep the order of the tree
    TControl* Control;
  };
  std::vector<Placed> placed;
  for (TControl* control : all) {
    if (HolderAmong(*control, groups) == &holder) {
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
  for (TControl* up = hit; up;) {
    TControl* parent = AccessibleParentOf(*up);
    if (parent == &holder) return up;
    up = parent;
  }
  return nullptr;
}

}  // namespace kit
