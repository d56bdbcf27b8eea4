// The window as a screen reader finds it, which every front end mirrors: the objects' numbers,
// the group each is read in, the reading order, the object at a point, what a press does, the
// meters, and what changed since the last look.
#include <gtest/gtest.h>

#include "kit/AccessibleTree.h"
#include "tests/support/SmallForm.h"

namespace {

using kit::AccessibleTree;
using kit::Role;

class AccessibleTreeTest : public testing_support::SmallFormTest {
 protected:
  AccessibleTree& Tree() { return form->Reader(); }
  int Box() { return Tree().NumberOf(*form->Box); }
  int Inner() { return Tree().NumberOf(*form->Inner); }
  int Over() { return Tree().NumberOf(*form->Over); }
};

TEST_F(AccessibleTreeTest, EveryControlIsAnObjectNumberedInCreationOrderAfterTheWindow) {
  ASSERT_EQ(Tree().Count(), 4);
  EXPECT_EQ(Tree().RoleOf(AccessibleTree::Window), Role::Window);
  EXPECT_EQ((std::vector<int>{Box(), Inner(), Over()}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Tree().RoleOf(Box()), Role::Grouping);
  EXPECT_EQ(Tree().RoleOf(Inner()), Role::Button);
  EXPECT_EQ(Tree().NameOf(Inner()), "In");
  EXPECT_EQ(Tree().BoundsOf(Inner()), (kit::Rect{90, 30, 40, 17})) << "its bounds in the window";
  EXPECT_EQ(Tree().ParentOf(AccessibleTree::Window), AccessibleTree::None);
}

// Over lies on the window across the group box's right edge, so it is read on the window; moved
// wholly inside the frame, it is read in the group box, after Inner, which lies above it.
TEST_F(AccessibleTreeTest, AControlIsReadInTheGroupBoxThatHoldsItOrWhoseFrameHoldsIt) {
  EXPECT_EQ(Tree().ChildrenOf(AccessibleTree::Window), (std::vector<int>{Box(), Over()}));
  EXPECT_EQ(Tree().ChildrenOf(Box()), (std::vector<int>{Inner()}));
  EXPECT_EQ(Tree().ParentOf(Inner()), Box());
  EXPECT_EQ(Tree().IndexOf(Over()), 1);
  form->Over->Left = 20;
  EXPECT_EQ(Tree().ParentOf(Over()), Box());
  EXPECT_EQ(Tree().ChildrenOf(Box()), (std::vector<int>{Inner(), Over()}));
  EXPECT_EQ(Tree().ChildrenOf(AccessibleTree::Window), (std::vector<int>{Box()}));
  form->Over->Top = 25;
  EXPECT_EQ(Tree().ChildrenOf(Box()), (std::vector<int>{Over(), Inner()})) << "top to bottom";
}

TEST_F(AccessibleTreeTest, TheChildAtAPointHoldsTheTopmostShownControlThere) {
  struct Case {
    int x, y, holder, child;
  };
  for (const Case& c : std::vector<Case>{
           {100, 45, AccessibleTree::Window, Over()},  // Over lies on top of Inner
           {100, 32, AccessibleTree::Window, Box()},
           {100, 32, Box(), Inner()},
           {112, 32, AccessibleTree::Window, AccessibleTree::None},  // Inner, clipped away
           {5, 5, AccessibleTree::Window, AccessibleTree::None},
       }) {
    EXPECT_EQ(Tree().ChildAt(c.holder, c.x, c.y), c.child) << "at " << c.x << "," << c.y;
  }
  form->Over->Visible = false;
  EXPECT_EQ(Tree().ChildAt(Box(), 100, 45), Inner()) << "a hidden control lets the point through";
}

TEST_F(AccessibleTreeTest, APressClicksAShownControlWithAHandlerAndNothingElse) {
  EXPECT_TRUE(Tree().Press(Inner()));
  EXPECT_EQ(form->clicked, (std::vector<std::string>{"Inner"}));
  form->clicked.clear();
  form->Over->Visible = false;
  form->Inner->OnClick = nullptr;
  for (const int object : {Over(), Inner(), int{AccessibleTree::Window}, 99, -5}) {
    EXPECT_FALSE(Tree().Press(object)) << object;
  }
  EXPECT_FALSE(Tree().Pressable(Inner()));
  EXPECT_TRUE(Tree().Pressable(Over())) << "pressable, though not while hidden";
  EXPECT_TRUE(form->clicked.empty());
}

TEST_F(AccessibleTreeTest, ALookListsWhatMovedShowedOrHidSinceTheLastOne) {
  const AccessibleTree::Changes first = Tree().Look();
  EXPECT_EQ(first.Placed, (std::vector<int>{Box(), Inner(), Over()}));
  EXPECT_TRUE(first.Reordered);
  EXPECT_TRUE(Tree().Look().Placed.empty());
  form->Over->Visible = false;
  form->Inner->Caption = "Renamed";
  const AccessibleTree::Changes hidden = Tree().Look();
  EXPECT_EQ(hidden.Placed, (std::vector<int>{Over()}));
  EXPECT_FALSE(hidden.Reordered);
  form->Over->Visible = true;
  form->Over->Left = 20;
  const AccessibleTree::Changes moved = Tree().Look();
  EXPECT_EQ(moved.Placed, (std::vector<int>{Over()}));
  EXPECT_TRUE(moved.Reordered) << "into the group box";
}

// A hidden control is nothing a reader finds, wherever it goes, until it shows where it now is;
// a group box that moves takes what it holds with it.
TEST_F(AccessibleTreeTest, AControlMovedWhileHiddenTakesItsPlaceAsItShows) {
  Tree().Look();
  form->Over->Visible = false;
  Tree().Look();
  form->Over->Left = 20;
  const AccessibleTree::Changes hiddenMove = Tree().Look();
  EXPECT_TRUE(hiddenMove.Placed.empty());
  EXPECT_FALSE(hiddenMove.Reordered);
  EXPECT_EQ(Tree().ParentOf(Over()), AccessibleTree::Window) << "read where it was while hidden";
  form->Over->Visible = true;
  const AccessibleTree::Changes shown = Tree().Look();
  EXPECT_EQ(shown.Placed, (std::vector<int>{Over()}));
  EXPECT_TRUE(shown.Reordered);
  EXPECT_EQ(Tree().ParentOf(Over()), Box()) << "inside the group box's frame";
  form->Box->Top = 12;
  EXPECT_EQ(Tree().Look().Placed, (std::vector<int>{Box(), Inner()}))
      << "Over, read in the box, lies on the window and stays";
}

TEST_F(AccessibleTreeTest, ACaptionsWordsAreItsNameAndABlankCaptionNamesNothing) {
  EXPECT_EQ(Tree().NameOf(Box()), "Box");
  form->Inner->Caption = "   ";
  EXPECT_EQ(Tree().NameOf(Inner()), "");
  form->Caption = " Small  window ";
  EXPECT_EQ(Tree().NameOf(AccessibleTree::Window), "Small  window");
}

// Tab takes the focus through the shown controls with a handler in reading order, past the last
// to none; Shift+Tab goes back; Escape takes it away; Enter and Space press the one that has it.
TEST_F(AccessibleTreeTest, TheKeyboardsFocusMovesThroughTheButtonsAndPressesTheOneThatHasIt) {
  const auto tab = [&](kit::TShiftState shift = 0) {
    form->KeyDown(kit::vk::Tab, shift);
    return Tree().Focused();
  };
  EXPECT_EQ((std::vector<int>{tab(), tab(), tab(), tab()}),
            (std::vector<int>{Box(), Inner(), Over(), AccessibleTree::None}));
  EXPECT_EQ(tab(kit::ssShift), Over());
  form->Over->Visible = false;
  EXPECT_EQ(tab(kit::ssShift), Inner()) << "from a hidden control, the one before it";
  EXPECT_EQ(Window().focused,
            (std::vector<int>{Box(), Inner(), Over(), AccessibleTree::None, Over(), Inner()}));
  form->KeyDown(' ', 0);
  form->KeyDown(kit::vk::Return, 0);
  EXPECT_EQ(form->clicked, (std::vector<std::string>{"Inner", "Inner"}));
  form->KeyDown(kit::vk::Escape, 0);
  EXPECT_EQ(Tree().Focused(), AccessibleTree::None);
  form->KeyDown(' ', 0);
  EXPECT_EQ(form->clicked.size(), 2u) << "with no focus, Space presses nothing";
}

TEST_F(AccessibleTreeTest, TheFocusedControlWearsARingThatShowsOnEveryBackground) {
  form->Focus(Inner());
  EXPECT_EQ(Window().invalid.back(), (kit::Rect{90, 30, 40, 17})) << "drawn again with its ring";
  const testing_support::RecordingCanvas canvas = PaintAll();
  EXPECT_EQ(canvas.ColorAt(91, 35), kit::clWhite);
  EXPECT_EQ(canvas.ColorAt(92, 35), kit::clWindowText);
  EXPECT_EQ(canvas.ColorAt(93, 35), 0x000000AAu) << "the label inside it";
  form->Focus(AccessibleTree::None);
  EXPECT_EQ(PaintAll().ColorAt(91, 35), 0x000000AAu);
}

TEST_F(AccessibleTreeTest, TheChosenControlIsSelectedAndTheReaderToldOfIt) {
  form->Select(form->Over);
  form->Select(form->Over);
  form->Select(nullptr);
  EXPECT_EQ(Window().selected, (std::vector<int>{Over(), AccessibleTree::None}));
  EXPECT_EQ(Tree().Selected(), AccessibleTree::None);
}

// Three segments and a label on a window, the segments read as one meter.
class Bar : public kit::TForm {
 public:
  Bar() : TForm("Bar") {
    for (int i = 0; i < 3; ++i) {
      kit::TStaticText* part = Create<kit::TStaticText>("Part", this);
      part->Left = 10 + 10 * i;
      part->Top = 20;
      part->Width = 8;
      part->Height = 5;
      part->Caption = " ";
      Parts.push_back(part);
    }
    Label = Create<kit::TStaticText>("Label", this);
    Label->Top = 5;
    Label->Caption = "Above";
    Reader().ReadAsMeter("Countdown", Parts);
  }
  std::vector<kit::TControl*> Parts;
  kit::TStaticText* Label;
};

TEST(AccessibleMeterTest, ARowOfLabelsIsReadAsOneMeterWorthThePartsShown) {
  testing_support::VirtualPlatform platform;
  kit::TApplication application{platform};
  Bar* bar = nullptr;
  application.CreateForm(bar);
  const AccessibleTree& tree = bar->Reader();
  ASSERT_EQ(tree.Count(), 3) << "the window, the label and the meter";
  const int meter = 2;
  EXPECT_EQ(tree.NumberOf(*bar->Parts[0]), AccessibleTree::None);
  EXPECT_EQ(tree.RoleOf(meter), Role::Meter);
  EXPECT_EQ(tree.NameOf(meter), "Countdown");
  EXPECT_EQ(tree.BoundsOf(meter), (kit::Rect{10, 20, 28, 5}));
  EXPECT_EQ(tree.ChildrenOf(AccessibleTree::Window),
            (std::vector<int>{tree.NumberOf(*bar->Label), meter}));
  EXPECT_EQ(tree.ChildAt(AccessibleTree::Window, 21, 22), meter);
  EXPECT_EQ((std::pair{tree.ValueOf(meter), tree.MostOf(meter)}), (std::pair{3, 3}));
  bar->Parts[2]->Visible = false;
  EXPECT_EQ(tree.ValueOf(meter), 2);
  EXPECT_TRUE(tree.ShownOf(meter));
  EXPECT_FALSE(tree.Pressable(meter));
}

}  // namespace
