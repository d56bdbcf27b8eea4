// The pointer's presses and releases on a form: which control they reach, and when they click.
#include <gtest/gtest.h>

#include "kit/Controls.h"
#include "tests/support/SmallForm.h"

namespace {

using testing_support::SmallFormTest;

class InputTest : public SmallFormTest {};

TEST_F(InputTest, APressAndAReleaseOnOneControlClickTheTopmostThere) {
  struct Case {
    int x, y;
    std::vector<std::string> clicked;
  };
  for (const Case& c : std::vector<Case>{
           {100, 35, {"Inner"}},
           {100, 45, {"Over"}},  // on top of Inner
           {50, 50, {"Box"}},
           {112, 32, {}},  // Inner beyond the box's edge: nothing
           {5, 5, {}},     // the window itself takes no click
       }) {
    form->clicked.clear();
    ClickAt(c.x, c.y);
    EXPECT_EQ(form->clicked, c.clicked) << "at " << c.x << "," << c.y;
  }
}

TEST_F(InputTest, AReleaseAwayFromThePressedControlIsNoClick) {
  form->Press(100, 35);
  form->Release(60, 50);
  form->Press(100, 35);
  form->Release(150, 90);
  EXPECT_TRUE(form->clicked.empty());
  form->Press(100, 35);
  form->Release(92, 32);  // elsewhere on the same control
  EXPECT_EQ(form->clicked, (std::vector<std::string>{"Inner"}));
}

TEST_F(InputTest, AHiddenControlLetsThePointerThrough) {
  form->Over->Visible = false;
  ClickAt(100, 45);
  form->Box->Visible = false;
  ClickAt(100, 35);
  EXPECT_EQ(form->clicked, (std::vector<std::string>{"Inner"}));
  EXPECT_EQ(kit::ControlAt(*form, 100, 35), nullptr) << "a hidden box hides what it holds";
}

TEST_F(InputTest, APressOnBareGroundAndAReleaseOnAControlIsNoClick) {
  form->Press(5, 5);
  form->Release(100, 35);
  form->Release(100, 35);  // a second release with no press
  EXPECT_TRUE(form->clicked.empty());
}

}  // namespace
