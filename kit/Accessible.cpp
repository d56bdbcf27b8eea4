#include "kit/Accessible.h"

namespace kit {

Role RoleOf(const TControl& control) {
  if (!control.Parent) return Role::Window;
  if (dynamic_cast<const TGroupBox*>(&control)) return Role::Grouping;
  return Pressable(control) ? Role::Button : Role::StaticText;
}

}  // namespace kit
