// The soak's clicks reach what a click on the window would: the topmost visible control.
#include <gtest/gtest.h>

#include <string>

#include "kit/Controls.h"
#include "tests/abuse/WatchedRun.h"
#include "ui/Quandrela.h"

namespace {

struct Case {
  int x, y;             // in the window's client area
  const char* reached;  // null: no control
};

// Points where controls overlap, with the one on top.
const Case Cases[] = {
    {118, 190, "StaticText60"},  // Pause, over the band behind it
    {219, 190, "StaticText62"},  // Exit
    {20, 173, "StaticText59"},   // the lower band over the three rows it shares with the upper
    {20, 170, "StaticText58"},
    {60, 158, "StaticText49"},  // the countdown bar over its band
    {20, 54, "StaticText1"},    // the title row over the lowest row of "Message:"
    {20, 53, "StaticText57"},
    {86, 140, "StaticText7"},  // the bottom-left cell over the level label beside it
    {85, 140, "StaticText6"},
    {114, 140, "StaticText8"},  // a cell over its left neighbour's last columns
    {113, 140, "StaticText7"},
    {100, 150, "StaticText58"},  // the band below over the last row of the cell in the box
    {120, 150, "StaticText8"},   // but under the last row of a cell on the window
    {100, 120, "StaticText15"},
    {15, 230, "GroupBox1"},   // the group box where nothing lies on it
    {315, 207, "GroupBox1"},  // the hidden template label
    {350, 100, nullptr},      // the window beside the group box
    {386, 261, nullptr},
};

TEST(HitTest, AClickReachesTheTopmostVisibleControl) {
  abuse::WatchedRun run(1);
  for (const Case& c : Cases) {
    kit::TControl* hit = kit::ControlAt(run.Form(), c.x, c.y);
    EXPECT_EQ(hit ? hit->Name : "no control", c.reached ? c.reached : "no control")
        << "at (" << c.x << ", " << c.y << ")";
  }
}

TEST(HitTest, AHiddenControlLetsTheClickThrough) {
  abuse::WatchedRun run(1);
  run.Form().StaticText49->Visible = false;
  kit::TControl* hit = kit::ControlAt(run.Form(), 60, 158);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Name, "StaticText58");
  run.Form().GroupBox1->Visible = false;  // and its children with it
  EXPECT_EQ(kit::ControlAt(run.Form(), 20, 173), nullptr);
}

}  // namespace
