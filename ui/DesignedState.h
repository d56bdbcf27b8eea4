#pragma once

#include <array>

#include "kit/Forms.h"

class TForm1;

// The main window as designed, apart from the code: every control in creation order.
namespace designed {

using LabelField = kit::TStaticText* TForm1::*;
using ClickHandler = void (TForm1::*)(kit::TObject*);

enum class Parent { OnForm1, InGroupBox1 };

struct Window {
  int Left, Top, Width, Height;  // outer frame, on the screen
  const char* Caption;
  kit::TColor Color;
};

struct GroupBox {
  int Left, Top, Width, Height;
  const char* Caption;
  kit::TColor Color;
};

struct Label {
  LabelField Field;
  const char* Name;
  designed::Parent Parent;
  int Left, Top, Width, Height;  // in the parent
  const char* Caption;
  kit::TColor Color;
  kit::TColor FontColor;
  kit::TAlignment Alignment;
  kit::TStaticBorderStyle BorderStyle;
  bool AutoSize;
  ClickHandler OnClick;  // null: the label has no handler
};

struct Timer {
  bool Enabled;
  int Interval;
};

// Bounds that a new game gives a label, set in this order.
struct Layout {
  LabelField Field;
  int Height, Width, Top, Left;
};

struct Size {
  int Width, Height;
};

constexpr int LabelCount = 62;

extern const Window Form1;
extern const GroupBox GroupBox1;  // created first, its children follow it
extern const std::array<Label, LabelCount> Labels;
extern const Timer Timer1;                        // created last
extern const std::array<Layout, 3> MessageStrip;  // StaticText57 to StaticText59
extern const Size CountdownSegment;

}  // namespace designed
