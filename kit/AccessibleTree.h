#pragma once

#include <string>
#include <vector>

#include "kit/Controls.h"

namespace kit {

// Each front end maps these, in this order, by a table of its platform's roles.
enum class Role { Window, Grouping, Button, StaticText, Meter };

// A window's controls as a screen reader finds them, each an object with a number that stays:
// the window is 0, then come the controls in creation order, each before what it holds, then
// the meters. Every front end mirrors these objects, and decides nothing of its own.
//
// An object is read where a sighted player sees it: in the group box that holds it or, for a
// control on the window, inside the innermost group box whose bounds hold it; each holder's
// objects from top to bottom, then from left to right, by their places. Its name is its
// caption's words without the spaces round them (a window's, its title): a blank caption names
// nothing. A control with a click handler is a button, which a press clicks as the mouse does.
// The keyboard's focus moves through the buttons that are shown, in reading order; the control
// the player has chosen is the one selected.
class AccessibleTree {
 public:
  static constexpr int Window = 0;
  static constexpr int None = -1;

  explicit AccessibleTree(TWinControl& window) : window_(window) {}
  AccessibleTree(const AccessibleTree&) = delete;
  AccessibleTree& operator=(const AccessibleTree&) = delete;

  // A row of labels that a reader takes as one meter, named, worth the parts shown out of all of
  // them: the parts are not read on their own. Declared before the tree is first read.
  void ReadAsMeter(std::string name, std::vector<TControl*> parts);

  int Count() const { return static_cast<int>(Objects().size()); }
  // The control's object; None for one that is part of a meter, or not on the window.
  int NumberOf(const TControl& control) const;
  Role RoleOf(int object) const;
  std::string NameOf(int object) const;
  Rect BoundsOf(int object) const;  // in the client area
  bool ShownOf(int object) const;
  bool Pressable(int object) const;
  // A meter's parts shown, and all of them; 0 for any other object.
  int ValueOf(int object) const;
  int MostOf(int object) const;

  int ParentOf(int object) const;                        // None for the window
  const std::vector<int>& ChildrenOf(int object) const;  // in reading order
  int IndexOf(int object) const;                         // among its parent's children
  // Every object but the window, each before what it holds, as a reader reads them.
  std::vector<int> ReadingOrder() const;
  // The child of holder shown at a point of the client area (the one that holds the topmost
  // control there), or None.
  int ChildAt(int holder, int x, int y) const;
  // Clicks a pressable object that is shown, through the application's dispatch point; a hidden
  // one does nothing. Whether it clicked.
  bool Press(int object) const;

  // The object with the keyboard's focus, and the one selected; None for none.
  int Focused() const { return focused_; }
  int Selected() const { return selected_; }
  void Focus(int object) { focused_ = object; }
  void Select(int object) { selected_ = object; }
  // The button that the focus moves on to, back or forth, from the one that has it or from
  // none: None past the last and before the first.
  int NextFocus(bool backward) const;

  // What moved, showed or hid since the last look, the meters worth another value, and whether
  // the reading order changed. A look reads again only the objects the form has said moved.
  struct Changes {
    std::vector<int> Placed;
    std::vector<int> Valued;
    bool Reordered = false;
  };
  Changes Look();

  // A control has moved (Bounds), shown or hidden (Visible): it is read again at the next look.
  // One that moves while hidden takes its place in the reading order as it shows.
  void Moved(const TControl& control, Aspect aspect);

 private:
  struct Meter {
    std::string Name;
    std::vector<TControl*> Parts;
  };
  struct Object {
    TControl* Control = nullptr;  // null for a meter
    int Meter = -1;               // its index among the meters, for a meter
    Rect Bounds{};                // as last looked at
    bool Shown = false;
    int Value = 0;
    Rect OrderedAt{};  // where it was when the reading order was last made
    bool Due = true;   // to be read again at the next look
  };

  // Read at almost every step of every look: the check inline, the making once.
  const std::vector<Object>& Objects() const {
    if (objects_.empty()) MakeObjects();
    return objects_;
  }
  void MakeObjects() const;
  const Object& At(int object) const { return Objects()[static_cast<std::size_t>(object)]; }
  // The object that a control is read as: its own, or its meter's.
  int ReadAs(const TControl& control) const;
  void Order() const;

  TWinControl& window_;
  std::vector<Meter> meters_;
  mutable std::vector<Object> objects_;  // made when first read
  mutable std::vector<int> parents_;
  mutable std::vector<std::vector<int>> children_;
  mutable bool orderKnown_ = false;
  mutable bool reordered_ = false;  // since the last look
  int focused_ = None;
  int selected_ = None;
};

}  // namespace kit
