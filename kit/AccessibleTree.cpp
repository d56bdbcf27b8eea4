/*
 * Numbers the window, its controls and its meters for a screen reader, and tells what changed
 * since the last look. A meter stands for several controls, its parts, which then have no number
 * of their own. Moved marks objects as due and, when places may have shifted, drops the known
 * order; Look goes through the due ones and answers with the differences. Order works out parents
 * and reading order when a question needs them and keeps them until they are dropped.
 */
#include "kit/AccessibleTree.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace kit {
namespace {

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

std::string Words(const std::string& caption) {
  const auto first = caption.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

void Below(const AccessibleTree& tree, int holder, std::vector<int>& order) {
  for (const int child : tree.ChildrenOf(holder)) {
    order.push_back(child);
    Below(tree, child, order);
  }
}

}  // namespace

// Object numbers got before this call no longer hold: the parts lose theirs, and meters are
// numbered after the controls.
void AccessibleTree::ReadAsMeter(std::string name, std::vector<TControl*> parts) {
  meters_.push_back({std::move(name), std::move(parts)});
  objects_.clear();
}

void AccessibleTree::MakeObjects() const {
  // The window comes first, so loops that start at 1 pass it by.
  std::vector<TControl*> controls{&window_};
  AddDescendants(window_, controls);
  for (TControl* control : controls) {
    const bool inMeter = std::any_of(meters_.begin(), meters_.end(), [&](const Meter& meter) {
      return std::find(meter.Parts.begin(), meter.Parts.end(), control) != meter.Parts.end();
    });
    if (!inMeter) objects_.push_back({.Control = control});
  }
  for (std::size_t m = 0; m < meters_.size(); ++m) {
    objects_.push_back({.Meter = static_cast<int>(m)});
  }
  orderKnown_ = false;
}

int AccessibleTree::NumberOf(const TControl& control) const {
  const std::vector<Object>& all = Objects();
  auto found = std::find_if(all.begin(), all.end(),
                            [&](const Object& object) { return object.Control == &control; });
  return found == all.end() ? None : static_cast<int>(found - all.begin());
}

// A part answers with its meter's number. Meters are the last objects, so with 50 objects and 2
// meters, meter 1 is 50 - 2 + 1 = 49.
int AccessibleTree::ReadAs(const TControl& control) const {
  for (std::size_t m = 0; m < meters_.size(); ++m) {
    const auto& parts = meters_[m].Parts;
    if (std::find(parts.begin(), parts.end(), &control) != parts.end()) {
      return Count() - static_cast<int>(meters_.size()) + static_cast<int>(m);
    }
  }
  return NumberOf(control);
}

Role AccessibleTree::RoleOf(int object) const {
  const Object& o = At(object);
  if (!o.Control) return Role::Meter;
  // The window holds controls too, so its missing parent has to be tested before the group box
  // case.
  if (!o.Control->Parent) return Role::Window;
  if (o.Control->Holder()) return Role::Grouping;  // a group box, which holds controls of its own
  return o.Control->OnClick ? Role::Button : Role::StaticText;
}

std::string AccessibleTree::NameOf(int object) const {
  const Object& o = At(object);
  return o.Control ? Words(o.Control->Caption) : meters_[static_cast<std::size_t>(o.Meter)].Name;
}

Rect AccessibleTree::BoundsOf(int object) const {
  const Object& o = At(object);
  if (!o.Control) {
    Rect bounds;
    for (const TControl* part : meters_[static_cast<std::size_t>(o.Meter)].Parts) {
      bounds = bounds.United(BoundsInWindow(*part));
    }
    return bounds;
  }
  return o.Control->Parent ? BoundsInWindow(*o.Control) : ClientAreaOf(*o.Control);
}

// A meter shows while what holds its parts does, however many of them are shown.
bool AccessibleTree::ShownOf(int object) const {
  const Object& o = At(object);
  if (o.Control) return Shown(*o.Control);
  const TControl& part = *meters_[static_cast<std::size_t>(o.Meter)].Parts.front();
  return !part.Parent || Shown(*part.Parent);
}

bool AccessibleTree::Pressable(int object) const {
  const TControl* control = At(object).Control;
  return control && control->Parent && control->OnClick;
}

int AccessibleTree::ValueOf(int object) const {
  const Object& o = At(object);
  if (o.Control) return 0;
  const auto& parts = meters_[static_cast<std::size_t>(o.Meter)].Parts;
  // Counts each part's own Visible, whatever holds it: of 7 parts with 2 switched off the value is
  // 5, while MostOf stays 7.
  return static_cast<int>(std::count_if(parts.begin(), parts.end(),
                                        [](const TControl* part) { return part->Visible.Get(); }));
}

int AccessibleTree::MostOf(int object) const {
  const Object& o = At(object);
  return o.Control ? 0 : static_cast<int>(meters_[static_cast<std::size_t>(o.Meter)].Parts.size());
}

// Each object's holder among the group boxes, and each holder's objects by their places, each
// put in among those before it: a holder has a few dozen.
void AccessibleTree::Order() const {
  // ParentOf and ChildrenOf call this, so nothing used below may ask them before orderKnown_ is
  // set at the end.
  if (orderKnown_) return;
  const std::vector<Object>& all = Objects();
  const int count = static_cast<int>(all.size());
  std::vector<int> groups;
  std::vector<Rect> bounds(all.size());
  for (int n = 1; n < count; ++n) {
    if (RoleOf(n) == Role::Grouping) groups.push_back(n);
    bounds[static_cast<std::size_t>(n)] = BoundsOf(n);
  }
  parents_.assign(all.size(), None);
  std::vector<std::vector<int>> children(all.size());
  for (int n = 1; n < count; ++n) {
    const Object& o = all[static_cast<std::size_t>(n)];
    const TControl* control =
        o.Control ? o.Control : meters_[static_cast<std::size_t>(o.Meter)].Parts.front();
    int holder = ReadAs(*control->Parent);
    const Rect& place = bounds[static_cast<std::size_t>(n)];
    long long area = 0;
    // A control inside a group box is drawn only inside it; one on the window is read in the
    // innermost group box whose frame holds it.
    for (std::size_t g = 0; !control->Parent->Parent && g < groups.size(); ++g) {
      const TControl& box = *all[static_cast<std::size_t>(groups[g])].Control;
      // A group box is not read inside itself, nor inside a box that it holds.
      if (groups[g] == n || Holds(*control, box)) continue;
      const Rect& frame = bounds[static_cast<std::size_t>(groups[g])];
      // While holder is still Window no box has been found, so the first that fits is taken, and
      // later ones only if smaller: areas of 900 and then 400 end with the 400 one.
      if (frame.Contains(place) && (holder == Window || Area(frame) < area)) {
        holder = groups[g];
        area = Area(frame);
      }
    }
    parents_[static_cast<std::size_t>(n)] = holder;
    objects_[static_cast<std::size_t>(n)].OrderedAt = place;
    std::vector<int>& siblings = children[static_cast<std::size_t>(holder)];
    siblings.push_back(n);
    // Moves the newcomer up by top, then left: after one at top 10, left 50, one at top 10, left
    // 20 goes first. Equal places keep the order of their numbers.
    for (std::size_t at = siblings.size() - 1; at > 0; --at) {
      const Rect& before = bounds[static_cast<std::size_t>(siblings[at - 1])];
      if (std::tie(before.Top, before.Left) <= std::tie(place.Top, place.Left)) break;
      std::swap(siblings[at - 1], siblings[at]);
    }
  }
  // A move that leaves the lists the same is no reorder. The flag stays up until Look takes it,
  // even when another question brought the order up to date.
  if (children != children_) {
    children_ = std::move(children);
    reordered_ = true;
  }
  orderKnown_ = true;
}

int AccessibleTree::ParentOf(int object) const {
  Order();
  return parents_[static_cast<std::size_t>(object)];
}

const std::vector<int>& AccessibleTree::ChildrenOf(int object) const {
  Order();
  return children_[static_cast<std::size_t>(object)];
}

int AccessibleTree::IndexOf(int object) const {
  const int parent = ParentOf(object);
  if (parent == None) return None;
  const std::vector<int>& siblings = ChildrenOf(parent);
  auto found = std::find(siblings.begin(), siblings.end(), object);
  return found == siblings.end() ? None : static_cast<int>(found - siblings.begin());
}

int AccessibleTree::ChildAt(int holder, int x, int y) const {
  const TControl* hit = ControlAt(window_, x, y);
  // The topmost control may lie several levels down, so this climbs to the ancestor directly under
  // holder. A hit on holder itself or outside it finds none.
  for (int up = hit ? ReadAs(*hit) : None; up != None; up = ParentOf(up)) {
    if (ParentOf(up) == holder) return up;
  }
  return None;
}

bool AccessibleTree::Press(int object) const {
  // The range test has to come first, as the others index by the number. Pressable refuses meters,
  // so Control is not null below.
  if (object <= Window || object >= Count() || !Pressable(object) || !ShownOf(object)) {
    return false;
  }
  At(object).Control->Click();
  return true;
}

std::vector<int> AccessibleTree::ReadingOrder() const {
  std::vector<int> order;
  Below(*this, Window, order);
  return order;
}

int AccessibleTree::NextFocus(bool backward) const {
  // With 4, 7 and 9 pressable and shown and 7 focused, forward gives 9 and backward 4. Past the
  // last it gives None and does not wrap; when the focused object is not in the list, it gives the
  // first in that direction.
  std::vector<int> order = ReadingOrder();
  std::erase_if(order, [this](int object) { return !Pressable(object) || !ShownOf(object); });
  if (backward) std::reverse(order.begin(), order.end());
  auto at = std::find(order.begin(), order.end(), focused_);
  if (at == order.end()) return order.empty() ? None : order.front();
  return ++at == order.end() ? None : *at;
}

// A holder that moves, shows or hides takes all it holds with it, and the window all there is.
// A control hidden before and after a move has nothing new for a reader.
void AccessibleTree::Moved(const TControl& control, Aspect aspect) {
  if (objects_.empty()) return;  // nothing read yet: the first look reads everything
  if (!control.Parent || control.Holder()) {
    for (Object& o : objects_) o.Due = true;
    orderKnown_ = false;
    return;
  }
  if (aspect == Aspect::Bounds && !Shown(control)) return;
  const int object = ReadAs(control);
  if (object == None) return;
  objects_[static_cast<std::size_t>(object)].Due = true;
  // A control that moved while hidden was passed over above, so once shown its place is compared
  // with the one it was last ordered at.
  if (ShownOf(object) && BoundsOf(object) != At(object).OrderedAt) orderKnown_ = false;
}

AccessibleTree::Changes AccessibleTree::Look() {
  Changes changes;
  const int count = Count();
  for (int n = 1; n < count; ++n) {
    Object& o = objects_[static_cast<std::size_t>(n)];
    if (!std::exchange(o.Due, false)) continue;
    if (const int value = ValueOf(n); value != o.Value) {
      o.Value = value;
      changes.Valued.push_back(n);
    }
    const Rect bounds = BoundsOf(n);
    const bool shown = ShownOf(n);
    // An object that stays hidden keeps its old stored bounds; showing it later reports it
    // wherever it is.
    if (shown == o.Shown && (!shown || bounds == o.Bounds)) continue;
    o.Bounds = bounds;
    o.Shown = shown;
    changes.Placed.push_back(n);
  }
  // Settles the order before the flag is read, so that this look tells of a reorder and the next
  // does not repeat it.
  Order();
  changes.Reordered = std::exchange(reordered_, false);
  return changes;
}

}  // namespace kit
