#pragma once

#include <vector>

#include "kit/Controls.h"

namespace kit {

// A control as a screen reader finds it. Its name is its caption (a form's, its title), its
// place its own bounds in the window (BoundsInWindow); it is visible when Shown, and pressed as a
// click. It is read where a sighted player sees it: in the group box that holds it or, for a
// control on the form, inside the innermost group box whose bounds hold it; each holder's controls
// from top to bottom, then from left to right, by their places.
enum class Role { Window, Grouping, Button, StaticText };

Role RoleOf(const TControl& control);

// The form or group box that holds it for a screen reader: null for a form.
TControl* AccessibleParentOf(const TControl& control);

// What a form or a group box holds for a screen reader, in reading order: none for a label.
std::vector<TControl*> AccessibleChildrenOf(const TControl& holder);

// The child of holder shown at a point of the client area, if any: the one that holds the
// topmost control there.
TControl* ShownChildAt(const TControl& holder, int x, int y);

// A control with a click handler is a button whose press action clicks it, as the mouse does.
inline bool Pressable(const TControl& control) { return static_cast<bool>(control.OnClick); }

}  // namespace kit
