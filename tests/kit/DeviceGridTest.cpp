// A window's client pixels on a screen's device pixels at whole and fractional scales: every line
// one width, the window as large as the scale makes it, and each device pixel in one client
// pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kit/DeviceGrid.h"

namespace {

using kit::DeviceAxis;

// Lines as a window's borders make them: pairs of neighbouring columns, and single ones.
const std::vector<int> Lines = {0, 8, 9, 30, 57, 58, 86, 99};
constexpr int Size = 100;

int Width(const DeviceAxis& axis, int x) { return axis[x + 1] - axis[x]; }

TEST(DeviceGridTest, AtAWholeScaleEveryPixelIsThatManyDevicePixels) {
  for (const int scale : {1, 2, 3}) {
    const DeviceAxis axis(Size, scale, Lines);
    for (int x = 0; x <= Size; ++x) EXPECT_EQ(axis[x], x * scale) << "scale " << scale;
  }
}

TEST(DeviceGridTest, AtAFractionalScaleEveryLineIsOneWidthAndTheWindowAsLargeAsTheScale) {
  for (const double scale : {0.75, 1.25, 1.5, 1.75, 2.5}) {
    const DeviceAxis axis(Size, scale, Lines);
    const int line = std::max(1, static_cast<int>(std::lround(scale)));
    for (const int x : Lines) EXPECT_EQ(Width(axis, x), line) << "line " << x << " at " << scale;
    // Below one device pixel a pixel, some other pixels have none.
    for (int x = 0; scale >= 1 && x < Size; ++x)
      EXPECT_GE(Width(axis, x), 1) << x << " at " << scale;
    EXPECT_EQ(axis.Size(), std::lround(Size * scale)) << scale;
  }
}

TEST(DeviceGridTest, EveryDevicePixelLiesInTheClientPixelThatCoversIt) {
  const DeviceAxis axis(Size, 1.75, Lines);
  for (int d = 0; d < axis.Size(); ++d) {
    const int x = axis.ClientAt(d);
    ASSERT_TRUE(x >= 0 && x < Size) << d;
    EXPECT_TRUE(axis[x] <= d && d < axis[x + 1]) << d;
  }
  EXPECT_EQ(axis.ClientAt(-1), -1);
  EXPECT_EQ(axis.ClientAt(axis.Size()), -1);
}

TEST(DeviceGridTest, ANewLineChangesTheGridOnceAndAFillOfItsWidthAgainNothing) {
  kit::DeviceGrid grid;
  EXPECT_TRUE(grid.Lay(Size, 20, 1.5));
  EXPECT_TRUE(grid.Note({10, 0, 1, 20}));
  EXPECT_TRUE(grid.Relay());
  EXPECT_EQ(grid.X()[11] - grid.X()[10], 2);
  EXPECT_FALSE(grid.Note({10, 5, 1, 3})) << "the same column";
  EXPECT_FALSE(grid.Note({0, 0, 40, 12})) << "no line at all";
  EXPECT_FALSE(grid.Relay());
  EXPECT_EQ(grid.ToDevice({10, 2, 1, 4}), (kit::Rect{grid.X()[10], 3, 2, 6}));
}

TEST(DeviceGridTest, ARepaintOfDevicePixelsTakesInEveryClientPixelItTouchesInsideTheWindow) {
  kit::DeviceGrid grid;
  grid.Lay(Size, 20, 1.5);
  grid.Note({10, 0, 1, 20});
  grid.Relay();
  for (const kit::Rect& client : {kit::Rect{0, 0, Size, 20}, kit::Rect{10, 2, 1, 4},
                                  kit::Rect{3, 5, 40, 1}, kit::Rect{99, 19, 1, 1}}) {
    EXPECT_EQ(grid.ToClient(grid.ToDevice(client)), client) << "its own device pixels";
  }
  const kit::DeviceAxis& x = grid.X();
  struct Case {
    kit::Rect device, client;
    const char* what;
  };
  for (const Case& c : std::vector<Case>{
           {{x[4], 0, 1, 1}, {4, 0, 1, 1}, "a pixel's first device pixel"},
           {{x[5] - 1, 0, x[6] - x[5] + 2, 1},
            {4, 0, 3, 1},
            "from the last of one to the first of a third"},
           {{-5, -5, 10, 10}, {0, 0, x.ClientAt(4) + 1, grid.Y().ClientAt(4) + 1}, "over the edge"},
       }) {
    EXPECT_EQ(grid.ToClient(c.device), c.client) << c.what;
  }
  EXPECT_TRUE(grid.ToClient({x.Size(), 0, 10, 10}).Empty()) << "beyond the window: nothing";
}

}  // namespace
