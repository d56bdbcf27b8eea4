#include "kit/Accessible.h"

#include "kit/Placement.h"

namespace kit {

Role RoleOf(const TControl& control) {
  if (!control.Parent) return Role::Window;
  if (dynamic_cast<const TGroupBox*>(&control)) return Role::Grouping;
  return Pressable(control) ? Role::Button : Role::StaticText;
}

const std::vector<TControl*>& ChildrenOf(const TControl& control) {
  static const std::vector<TControl*> none;
  const TWinControl* holder = control.Holder();
  return holder ? holder->Children : none;
}

TControl* ShownChildAt(const TControl& holder, int x, int y) {
  const std::vector<TControl*>& children = ChildrenOf(holder);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Shown(**child) && BoundsInWindow(**child).Contains(x, y)) return *child;
  }
  return nullptr;
}

}  // namespace kit
