// A window kept on the screen: where it fits it stays, else it moves just enough.
#include <gtest/gtest.h>

#include "kit/Geometry.h"

namespace {

TEST(GeometryTest, AWindowKeptInsideTheScreensRoomMovesJustEnough) {
  const kit::Rect area{0, 0, 1366, 728};  // a screen less its task bar
  struct Case {
    kit::Rect window, kept;
  };
  for (const Case& c : std::vector<Case>{
           {{650, 97, 395, 289}, {650, 97, 395, 289}},    // it fits: its own place
           {{975, 145, 593, 433}, {773, 145, 593, 433}},  // past the right edge
           {{650, 600, 395, 289}, {650, 439, 395, 289}},  // past the bottom
           {{-20, -5, 395, 289}, {0, 0, 395, 289}},       // past the left and the top
           {{650, 97, 1400, 800}, {0, 0, 1400, 800}},     // larger: against the left and top
       }) {
    EXPECT_EQ(kit::KeptInside(c.window, area), c.kept) << c.window.Left << "," << c.window.Top;
  }
}

}  // namespace
