// What the kit draws of a form on a front end's canvas, and what it has the front end draw again.
#include <gtest/gtest.h>

#include "tests/support/SmallForm.h"

namespace {

using testing_support::RecordingCanvas;
using testing_support::SmallFormTest;

class DrawingTest : public SmallFormTest {};

TEST_F(DrawingTest, ControlsLieInCreationOrderEachClippedToWhatHoldsIt) {
  const RecordingCanvas canvas = PaintAll();
  struct Pixel {
    int x, y;
    kit::TColor color;
    const char* what;
  };
  for (const Pixel& p : std::vector<Pixel>{
           {5, 5, kit::clWhite, "the window"},
           {50, 50, 0x00CCCCCC, "the group box"},
           {100, 35, 0x000000AA, "the label in the box"},
           {100, 45, 0x0000AA00, "the label on the window, over it"},
           {112, 32, kit::clWhite, "the label in the box, clipped at the box's edge"},
       }) {
    EXPECT_EQ(canvas.ColorAt(p.x, p.y), p.color) << p.what << " at " << p.x << "," << p.y;
  }
  for (const RecordingCanvas::Text& text : canvas.TextsOf("In")) {
    EXPECT_LE(text.clip.Right(), 110) << "a caption is clipped with its label";
  }
}

TEST_F(DrawingTest, ABorderedLabelHasItsCaptionAtTheTopOfItsInsideAligned) {
  const RecordingCanvas canvas = PaintAll();
  EXPECT_EQ(canvas.ColorAt(90, 30), kit::clBlack) << "the border's corner";
  EXPECT_EQ(canvas.ColorAt(91, 31), 0x000000AAu) << "inside the border";
  const auto texts = canvas.TextsOf("In");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].box, (kit::Rect{91, 31, 38, 15}));
  EXPECT_EQ(texts[0].alignment, kit::TAlignment::taCenter);
  EXPECT_EQ(texts[0].color, kit::clWindowText);
  const auto over = canvas.TextsOf("Over");
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0].box, (kit::Rect{95, 40, 30, 17})) << "no border: the whole label";
  EXPECT_EQ(over[0].alignment, kit::TAlignment::taLeftJustify);
}

TEST_F(DrawingTest, TheGroupBoxHasAnEtchedFrameAndItsCaptionOnTheTopLine) {
  const RecordingCanvas canvas = PaintAll();
  const int frameTop = 10 + RecordingCanvas::Line / 2;
  EXPECT_EQ(canvas.ColorAt(50, frameTop), kit::clBtnShadow);
  EXPECT_EQ(canvas.ColorAt(50, frameTop + 1), kit::clBtnHighlight);
  EXPECT_EQ(canvas.ColorAt(10, 40), kit::clBtnShadow) << "the left edge";
  EXPECT_EQ(canvas.ColorAt(108, 65), kit::clBtnShadow) << "the right edge, a pixel in";
  const auto caption = canvas.TextsOf(" Box ");
  ASSERT_EQ(caption.size(), 1u);
  EXPECT_EQ(caption[0].box,
            (kit::Rect{18, 10, 5 * RecordingCanvas::CharWidth, RecordingCanvas::Line}));
  EXPECT_EQ(canvas.ColorAt(20, frameTop), 0x00CCCCCCu) << "the caption's ground breaks the frame";
}

TEST_F(DrawingTest, OnlyWhatTheRepaintReachesIsDrawn) {
  RecordingCanvas canvas = Window().Paint({{112, 45, 4, 4}});  // inside Over only
  EXPECT_TRUE(canvas.TextsOf("In").empty());
  EXPECT_EQ(canvas.TextsOf("Over").size(), 1u);
  canvas = Window().Paint({{90, 35, 1, 1}});  // Inner's border alone
  EXPECT_EQ(canvas.ColorAt(90, 35), kit::clBlack);
  EXPECT_TRUE(canvas.TextsOf("In").empty()) << "a caption is laid out only inside the border";
}

TEST_F(DrawingTest, AHiddenControlDrawsNothingAndNorDoesWhatItHolds) {
  form->Over->Visible = false;
  EXPECT_EQ(PaintAll().ColorAt(100, 45), 0x000000AAu) << "the label below shows";
  form->Box->Visible = false;
  const RecordingCanvas canvas = PaintAll();
  EXPECT_EQ(canvas.ColorAt(100, 35), kit::clWhite);
  EXPECT_TRUE(canvas.TextsOf("In").empty());
}

TEST_F(DrawingTest, AChangeAsksForItsLabelOnlyWhileItShows) {
  Window().invalid.clear();
  form->Inner->Caption = "New";
  form->Inner->Color = kit::clRed;
  EXPECT_EQ(Window().invalid, (std::vector<kit::Rect>{{90, 30, 40, 17}})) << "asked for once";
  EXPECT_EQ(Window().renamed, (std::vector<std::string>{"New"})) << "the reader hears its new name";
  Window().PaintInvalid();
  form->Over->Visible = false;
  EXPECT_EQ(Window().invalid, (std::vector<kit::Rect>{{95, 40, 30, 17}})) << "what it covered";
  Window().PaintInvalid();
  form->Over->Caption = "Hidden";
  form->Over->Left = 150;
  EXPECT_TRUE(Window().invalid.empty()) << "a hidden label costs nothing";
  EXPECT_EQ(Window().renamed.size(), 1u) << "nor is its name told while it is hidden";
  form->Over->Visible = true;
  EXPECT_EQ(Window().invalid, (std::vector<kit::Rect>{{150, 40, 30, 17}})) << "where it shows now";
  EXPECT_EQ(Window().renamed, (std::vector<std::string>{"New", "Hidden"}))
      << "a reader that keeps names hears its new one as it shows";
  form->Over->Visible = false;
  form->Over->Visible = true;
  EXPECT_EQ(Window().renamed.size(), 2u) << "shown again with the same name: nothing to tell";
}

TEST_F(DrawingTest, AMoveAsksForWhereTheLabelWasAndWhereItIsMergedWhereTheyMeet) {
  Window().invalid.clear();
  form->Over->Top = 45;
  EXPECT_EQ(Window().invalid.back(), (kit::Rect{95, 40, 30, 22})) << "one rectangle over both";
  Window().PaintInvalid();
  form->Over->Left = 150;
  EXPECT_EQ(Window().invalid, (std::vector<kit::Rect>{{95, 45, 30, 17}, {150, 45, 30, 17}}));
}

TEST_F(DrawingTest, AnAutoSizedLabelFollowsItsCaptionUntilSizedByHand) {
  form->Over->AutoSize = true;
  form->Over->Caption = "Continue";
  EXPECT_EQ(form->Over->Width, 8 * RecordingCanvas::CharWidth + 4);
  EXPECT_EQ(form->Over->Height, RecordingCanvas::Line + 4);
  form->Over->Width = 7;
  form->Over->Caption = "Continue";
  EXPECT_EQ(form->Over->Width, 7) << "the same caption is no change";
  form->Over->Caption = "End";
  EXPECT_EQ(form->Over->Width, 3 * RecordingCanvas::CharWidth + 4);
  form->Inner->Caption = "Fixed size";
  EXPECT_EQ(form->Inner->Width, 40) << "without AutoSize";
}

TEST(AutoSize, ALabelOnNoFormKeepsItsSize) {
  kit::TStaticText label("Alone", nullptr);
  label.AutoSize = true;
  label.Width = 7;
  label.Caption = "Continue";
  EXPECT_EQ(label.Width, 7) << "nothing to measure it with";
}

}  // namespace
