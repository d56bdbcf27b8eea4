#include "kit/web/Page.h"

#include <cassert>

namespace kit::web {
namespace {

using Command = PaintStream::Command;

// Each command's numbers after its code.
constexpr int NumbersOf(Command command) {
  switch (command) {
    case Command::Area:
      return 4;
    case Command::Fill:
      return 5;
    case Command::Text:
      return 9;
    case Command::Node:
      return 7;
    case Command::Name:
      return 3;
    case Command::Order:
      return 2;
    case Command::Place:
      return 6;
    case Command::Value:
      return 3;
    case Command::Focus:
    case Command::Select:
      return 1;
  }
  return 0;
}

}  // namespace

void PaintStream::Put(Command command, std::initializer_list<int> numbers) {
  assert(static_cast<int>(numbers.size()) == NumbersOf(command));
  numbers_.push_back(static_cast<int>(command));
  numbers_.insert(numbers_.end(), numbers);
}

void PaintStream::PutText(std::string_view text) {
  numbers_.push_back(static_cast<int>(text_.size()));
  numbers_.push_back(static_cast<int>(text.size()));
  text_ += text;
}

void PaintStream::Area(const Rect& r) { Put(Command::Area, {r.Left, r.Top, r.Width, r.Height}); }

void PaintStream::Fill(const Rect& r, int rgb) {
  Put(Command::Fill, {r.Left, r.Top, r.Width, r.Height, rgb});
}

void PaintStream::Text(int x, int y, const Rect& clip, int rgb, std::string_view text) {
  numbers_.insert(numbers_.end(), {static_cast<int>(Command::Text), x, y, clip.Left, clip.Top,
                                   clip.Width, clip.Height, rgb});
  PutText(text);
}

void PaintStream::Node(int node, int parent, std::string_view role, std::string_view name,
                       bool pressable) {
  numbers_.insert(numbers_.end(), {static_cast<int>(Command::Node), node, parent});
  PutText(role);
  PutText(name);
  numbers_.push_back(pressable ? 1 : 0);
}

void PaintStream::Name(int node, std::string_view name) {
  numbers_.insert(numbers_.end(), {static_cast<int>(Command::Name), node});
  PutText(name);
}

void PaintStream::Order(int node, int parent) { Put(Command::Order, {node, parent}); }

void PaintStream::Place(int node, const Rect& r, bool shown) {
  Put(Command::Place, {node, r.Left, r.Top, r.Width, r.Height, shown ? 1 : 0});
}

void PaintStream::Value(int node, int value, int most) { Put(Command::Value, {node, value, most}); }

void PaintStream::Focus(int node) { Put(Command::Focus, {node}); }

void PaintStream::Select(int node) { Put(Command::Select, {node}); }

void PaintStream::Paint(int window) {
  page_paint(window, numbers_.data(), static_cast<int>(numbers_.size()), text_.data(),
             static_cast<int>(text_.size()));
  Clear();
}

void PaintStream::Clear() {
  numbers_.clear();
  text_.clear();
}

std::vector<int> PaintStream::Layout() {
  std::vector<int> layout;
  for (const Command command :
       {Command::Area, Command::Fill, Command::Text, Command::Node, Command::Name, Command::Order,
        Command::Place, Command::Value, Command::Focus, Command::Select}) {
    layout.push_back(static_cast<int>(command));
    layout.push_back(1 + NumbersOf(command));
  }
  return layout;
}

}  // namespace kit::web
