#pragma once

#include <vector>

#include "kit/Controls.h"

namespace kit {

// A control as a screen reader finds it. Its name is its caption (a form's, its title), its
// place its own bounds in the window (BoundsInWindow), its parent and children those of the
// form's tree in creation order; it is visible when Shown, and pressed as a click.
enum class Role { Window, Grouping, Button, StaticText };

Role RoleOf(const TControl& control);

// What it holds, in creation order: none for a label.
const std::vector<TControl*>& ChildrenOf(const TControl& control);

// The child of holder shown at a point of the client area, if any: the topmost there.
TControl* ShownChildAt(const TControl& holder, int x, int y);

// A control with a click handler is a button whose press action clicks it, as the mouse does.
inline bool Pressable(const TControl& control) { return static_cast<bool>(control.OnClick); }

}  // namespace kit
