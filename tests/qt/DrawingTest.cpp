// What the Qt back end draws of the window's controls.
#include <QFontMetrics>
#include <QMessageBox>

#include "tests/qt/QtGameFixture.h"

namespace {

using testing_support::QtGameFixture;

class DrawingTest : public QtGameFixture {};

TEST_F(DrawingTest, TheWindowHasItsDesignedPlaceSizeAndTitle) {
  EXPECT_EQ(window->windowTitle(), "Save_");
  EXPECT_EQ(window->size(), QSize(387, 262)) << "client area of a 395 x 289 standard frame";
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(dynamic_cast<QWidget*>(Form2->View())->isVisible());
}

TEST_F(DrawingTest, LabelsAreDrawnInTheirColoursAtTheirPixels) {
  const QImage shot = Shot();
  struct Pixel {
    QPoint at;
    kit::TColor color;
    const char* what;
  };
  const std::vector<Pixel> pixels = {
      {{3, 250}, kit::clWhite, "window"},
      {Inside(*Form1->StaticText48), 4227327, "score label"},
      {Inside(*Form1->StaticText1), 11259835, "level heading"},
      {Inside(*Form1->StaticText47), 8421631, "title label"},
      {{226, 62}, kit::clBlack, "score label's left border"},
      {{51, 158}, 223, "first countdown segment"},
      {{83, 158}, 7303167, "second countdown segment"},
      {{273, 161}, 7303167, "last countdown segment"},
      {{40, 166}, 11793140, "band behind the bar"},
      {{20, 190}, 6672124, "band behind the buttons"},
      {{315, 207}, kit::clWhite, "group box under the hidden template"},
  };
  for (const Pixel& p : pixels) {
    EXPECT_EQ(shot.pixelColor(p.at), Rgb(p.color))
        << p.what << " at " << p.at.x() << "," << p.at.y();
  }
}

TEST_F(DrawingTest, EveryCellShowsItsCodesBackground) {
  const QImage shot = Shot();
  for (std::size_t i = 0; i < Form1->CellLabels.size(); ++i) {
    const kit::TStaticText& cell = *Form1->CellLabels[i];
    EXPECT_EQ(shot.pixelColor(Inside(cell)), Rgb(cell.Color)) << cell.Name;
  }
}

TEST_F(DrawingTest, ThePointerOnAnOverlapReachesTheControlOnTop) {
  // Columns 3 and 4 share x = 198..199; column 4 was created later and lies on top.
  ClickAt({198, 142});
  EXPECT_EQ(Form1->Game.ChosenColumn, 4);
  EXPECT_EQ(Shot().pixelColor(Inside(*Form1->StaticText11)), Rgb(rules::HighlightColor));
  EXPECT_NE(Shot().pixelColor(Inside(*Form1->StaticText10)), Rgb(rules::HighlightColor));
}

TEST_F(DrawingTest, ACellOnTheWindowLiesAboveTheCellInTheGroupBox) {
  // StaticText7 is inside the group box, so StaticText8 covers their shared pixels.
  ClickAt({115, 142});
  EXPECT_EQ(Form1->Game.ChosenColumn, 1);
}

TEST_F(DrawingTest, ButtonsLieAboveTheirBandAndOnlyTheLeftButtonClicks) {
  ClickAt({100, 190});
  EXPECT_EQ(Form1->Game.Paused, 1);
  ClickAt({150, 190});
  EXPECT_EQ(Form1->Game.Paused, 0);
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, {100, 190});
  QTest::mouseClick(window->windowHandle(), Qt::MiddleButton, {}, {100, 190});
  EXPECT_EQ(Form1->Game.Paused, 0);
}

TEST_F(DrawingTest, APressAndAReleaseOnDifferentControlsIsNoClick) {
  QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, {185, 142});
  QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, {300, 240});
  EXPECT_EQ(Form1->Game.ChosenColumn, rules::NoColumn);
}

TEST_F(DrawingTest, RapidClicksEachCount) {
  for (int i = 0; i < 3; ++i) ClickAt({30, 142});  // the bottom level label
  EXPECT_EQ(Form1->StaticText6->Caption.Get(), "4");
}

TEST_F(DrawingTest, AnAutoSizedLabelFollowsItsCaption) {
  Form1->StaticText56->Caption = "Continue";
  QFontMetrics metrics(window->font());
  EXPECT_EQ(Form1->StaticText56->Width, metrics.horizontalAdvance("Continue") + 4);
  EXPECT_EQ(Form1->StaticText56->Height, metrics.height() + 4);
  Form1->StaticText56->Width = 7;
  Form1->StaticText56->Caption = "Continue";
  EXPECT_EQ(Form1->StaticText56->Width, 7) << "an explicit size stays until the caption changes";
  Form1->StaticText56->Caption = "End";
  EXPECT_EQ(Form1->StaticText56->Width, metrics.horizontalAdvance("End") + 4);
}

// The template label passes every cell through while hidden; shown, it draws the last one.
TEST_F(DrawingTest, ALabelShownAgainDrawsWhatChangedWhileItWasHidden) {
  kit::TStaticText& label = *Form1->StaticText56;
  ASSERT_FALSE(label.Visible);
  label.Caption = "End";
  label.Color = 987135;
  label.Font.Color = kit::clWhite;
  label.Left = 150;  // below the message strip, where nothing else lies
  label.Top = 200;
  EXPECT_EQ(Shot().pixelColor(Inside(label)), Rgb(kit::clWhite)) << "hidden: the group box shows";
  label.Visible = true;
  const QImage shot = Shot();
  EXPECT_EQ(shot.pixelColor(Inside(label)), Rgb(987135));
  const QRect drawn = QRect(Inside(label) - QPoint(label.Width - 3, label.Height - 2),
                            QSize(label.Width, label.Height))
                          .adjusted(1, 1, -1, -1);
  bool caption = false;
  for (int x = drawn.left(); x <= drawn.right(); ++x) {
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
      caption = caption || shot.pixelColor(x, y).green() > 128;  // white on red
    }
  }
  EXPECT_TRUE(caption) << "the caption in its text colour";
}

TEST_F(DrawingTest, AnEscapingErrorIsShownInAMessageBoxAndPlayGoesOn) {
  Form1->StaticText48->Caption = "abc";
  ClickAt({185, 142});
  QMessageBox* box = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
  }
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "'abc' is not a valid integer value");
  box->accept();
  PressKey(Qt::Key_Space);
  EXPECT_EQ(window->windowTitle(), "32");
}

}  // namespace
