#include "kit/web/WebWindow.h"

#include <algorithm>

#include "kit/Accessible.h"
#include "kit/Placement.h"
#include "kit/web/Page.h"

namespace kit::web {
namespace {

const char* RoleName(Role role) {
  switch (role) {
    case Role::Window:
      return "application";
    case Role::Grouping:
      return "group";
    case Role::Button:
      return "button";
    case Role::StaticText:
      break;
  }
  return "text";
}

}  // namespace

WebWindow::WebWindow(int number, TForm& form) : number_(number), form_(form) {
  page_new_window(number_);
  page_set_title(number_, form_.Caption.Get().c_str());
  const Rect client = ClientArea(form_);
  page_set_client_size(number_, client.Width, client.Height);
  order_ = ReadingOrder();
  for (const auto& [control, parent] : order_) {
    const int node = static_cast<int>(nodes_.size());
    nodes_.push_back({control, {}, false});
    page_add_node(number_, node, NodeOf(parent), RoleName(RoleOf(*control)),
                  control->Caption.Get().c_str(), Pressable(*control));
  }
  form_.Attach(this);
}

WebWindow::~WebWindow() { form_.Attach(nullptr); }

// Every control with its holder, as a screen reader reads them: each holder before what it holds.
std::vector<std::pair<TControl*, TControl*>> WebWindow::ReadingOrder() const {
  std::vector<std::pair<TControl*, TControl*>> order;
  std::vector<TControl*> holders{&form_};
  for (std::size_t next = 0; next < holders.size(); ++next) {
    for (TControl* control : AccessibleChildrenOf(*holders[next])) {
      order.emplace_back(control, holders[next]);
      holders.push_back(control);
    }
  }
  return order;
}

// A window holds some seventy controls, and a turn asks for some fifty.
int WebWindow::NodeOf(const TControl* control) const {
  auto found = std::find_if(nodes_.begin(), nodes_.end(),
                            [control](const Node& node) { return node.Control == control; });
  return found == nodes_.end() ? -1 : static_cast<int>(found - nodes_.begin());
}

// The nodes follow the controls' places and visibility as drawn, and their reading order, which
// only a control that moves can change.
void WebWindow::PlaceNodes() {
  std::vector<int> changed;
  bool moved = false;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    Node& node = nodes_[i];
    const Rect bounds = BoundsInWindow(*node.Control);
    const bool shown = Shown(*node.Control);
    if (bounds == node.Bounds && shown == node.Shown) continue;
    moved = moved || bounds != node.Bounds;
    node.Bounds = bounds;
    node.Shown = shown;
    changed.push_back(static_cast<int>(i));
  }
  if (moved) {
    if (auto order = ReadingOrder(); order != order_) {
      order_ = std::move(order);
      for (const auto& [control, parent] : order_) {
        page_order_node(number_, NodeOf(control), NodeOf(parent));
      }
    }
  }
  for (const int i : changed) {
    const Node& node = nodes_[static_cast<std::size_t>(i)];
    page_place_node(number_, i, node.Bounds.Left, node.Bounds.Top, node.Bounds.Width,
                    node.Bounds.Height, node.Shown);
  }
}

void WebWindow::Invalidate(const Rect& rect) {
  due_.push_back(rect);
  if (!frameAsked_) {
    frameAsked_ = true;
    page_request_frame(number_);
  }
}

void WebWindow::FormChanged(Aspect aspect) {
  switch (aspect) {
    case Aspect::Caption:
      page_set_title(number_, form_.Caption.Get().c_str());
      break;
    case Aspect::Bounds: {
      const Rect client = ClientArea(form_);
      page_set_client_size(number_, client.Width, client.Height);
      break;
    }
    case Aspect::Visible:
      page_set_visible(number_, form_.Visible);
      break;
    case Aspect::Color:
    case Aspect::FontColor:
      Invalidate(ClientArea(form_));
      break;
  }
}

void WebWindow::NameChanged(TControl& control) {
  if (const int node = NodeOf(&control); node >= 0) {
    page_set_node_name(number_, node, control.Caption.Get().c_str());
  }
}

void WebWindow::Paint(bool whole) {
  Region region = whole ? Region{ClientArea(form_)} : std::move(due_);
  due_.clear();
  frameAsked_ = false;
  for (const Rect& rect : region) {
    page_paint_area(number_, rect.Left, rect.Top, rect.Width, rect.Height);
  }
  page_begin_paint(number_);
  form_.Draw(canvas_, region);
  canvas_.Flush();
  // Placed before the paint ends, which may show the window: the page then lays it out once.
  PlaceNodes();
  page_end_paint(number_);
}

void WebWindow::Activate(int node) {
  if (node >= 0 && static_cast<std::size_t>(node) < nodes_.size()) {
    TControl& control = *nodes_[static_cast<std::size_t>(node)].Control;
    if (Pressable(control) && Shown(control)) control.Click();
  }
}

}  // namespace kit::web
