// A short game through real widget input, checked by what is drawn.
#include "tests/qt/QtGameFixture.h"

namespace {

using testing_support::QtGameFixture;

class PlayTest : public QtGameFixture {
 protected:
  // A tick of the clock, handled as the clock's own tick is, without waiting for it.
  void Tick() {
    kit::Application->Dispatch([] { Form1->Timer1Timer(nullptr); });
  }
  int SegmentsDrawn() {
    const QImage shot = Shot();
    int drawn = 0;
    for (int i = 0; i < 7; ++i) drawn += shot.pixelColor(66 + 32 * i, 158) != Rgb(11793140);
    return drawn;
  }
};

TEST_F(PlayTest, TheChosenCellTheBarAndTheScrolledBoardAreDrawn) {
  ClickAt({241, 142});  // column 5
  EXPECT_EQ(Shot().pixelColor(Inside(*Form1->StaticText12)), Rgb(rules::HighlightColor));
  EXPECT_TRUE(Form1->Timer1->Enabled);

  EXPECT_EQ(SegmentsDrawn(), 7);
  Tick();
  Tick();
  EXPECT_EQ(SegmentsDrawn(), 5);
  EXPECT_EQ(Shot().pixelColor(274 - 16, 158), Rgb(11793140)) << "the band shows where they were";

  const std::string second = Form1->StaticText15->Caption;
  PressKey(Qt::Key_Right);
  ClickAt({30, 142});  // the bottom level label scrolls at once
  const QImage shot = Shot();
  EXPECT_EQ(Form1->StaticText7->Caption.Get(), second);
  EXPECT_EQ(Form1->StaticText6->Caption.Get(), "2");
  for (std::size_t i = 0; i < Form1->CellLabels.size(); ++i) {
    const kit::TStaticText& cell = *Form1->CellLabels[i];
    EXPECT_EQ(shot.pixelColor(Inside(cell)), Rgb(cell.Color)) << cell.Name;
  }
  EXPECT_EQ(shot.pixelColor(Inside(*Form1->StaticText13)), Rgb(rules::HighlightColor));
}

}  // namespace
