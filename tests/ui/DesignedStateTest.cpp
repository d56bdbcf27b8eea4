// The main window as built, against its layout in window coordinates.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kit/Application.h"
#include "tests/support/VirtualPlatform.h"
#include "ui/Quandrela.h"
#include "ui/Unit2.h"

namespace {

using kit::TAlignment;
using kit::TStaticBorderStyle;

struct Placed {
  const char* name;
  int left, top, width, height;  // in the window's client area
  const char* caption;
  kit::TColor color, fontColor;
  bool border, centred, autoSize;
};

constexpr kit::TColor Green = 11259835, Yellow = 11988721, Lilac = 15960998, Orange = 6672124;

// Everything but the cells, as the layout tables give it.
const std::vector<Placed> Others = {
    {"StaticText1", 18, 54, 69, 17, "Level", Green, kit::clBlack, true, true, false},
    {"StaticText2", 18, 70, 69, 17, "5", Green, kit::clBlack, true, true, false},
    {"StaticText3", 18, 86, 69, 17, "4", Green, kit::clBlack, true, true, false},
    {"StaticText4", 18, 102, 69, 17, "3", Green, kit::clBlack, true, true, false},
    {"StaticText5", 18, 118, 69, 17, "2", Green, kit::clBlack, true, true, false},
    {"StaticText6", 18, 134, 69, 17, "1", Green, kit::clBlack, true, true, false},
    {"StaticText47", 86, 54, 141, 17, "Morvistane", 8421631, kit::clBlack, true, true, false},
    {"StaticText48", 226, 54, 86, 17, "1000", 4227327, kit::clBlack, true, true, false},
    {"StaticText49", 50, 154, 7, 17, " ", 223, kit::clWindowText, false, false, true},
    {"StaticText50", 82, 154, 7, 17, " ", 7303167, kit::clWindowText, false, false, true},
    {"StaticText51", 114, 154, 7, 17, " ", 7303167, kit::clWindowText, false, false, true},
    {"StaticText52", 146, 154, 7, 17, " ", 7303167, kit::clWindowText, false, false, true},
    {"StaticText53", 178, 154, 7, 17, " ", 7303167, kit::clWindowText, false, false, true},
    {"StaticText54", 210, 154, 7, 17, " ", 7303167, kit::clWindowText, false, false, true},
    {"StaticText55", 242, 154, 7, 17, " ", 7303167, kit::clWindowText, false, false, true},
    {"StaticText56", 312, 204, 7, 17, " ", 7303167, kit::clWindowText, false, false, true},
    {"StaticText57", 18, 24, 50, 17, "Message:", Orange, kit::clWindowText, true, false, true},
    {"StaticText58", 18, 150, 10, 17, "  ", 11793140, kit::clWindowText, true, false, true},
    {"StaticText59", 16, 182, 286, 17, "", Orange, kit::clWindowText, true, false, true},
    {"StaticText60", 98, 182, 40, 17, " Pause ", Orange, kit::clWindowText, true, false, true},
    {"StaticText61", 146, 182, 52, 17, " Continue ", Orange, kit::clWindowText, true, false, true},
    {"StaticText62", 206, 182, 27, 17, " Exit ", Orange, kit::clWindowText, true, false, true},
};

struct CellDesign {
  const char* caption;
  kit::TColor color;
};

// Rows from the bottom (row 0) up, columns from the left.
// clang-format off
const CellDesign Cells[5][8] = {
    {{"+1", Yellow}, {"-10", Yellow}, {"T", Green}, {"P", Lilac}, {"B", Orange},
     {"Z", kit::clMaroon}, {"+5", Yellow}, {"+20", Yellow}},
    {{"B", Orange}, {"T", Green}, {"-1", Yellow}, {"+1", Yellow}, {"+1", Yellow},
     {"-10", Yellow}, {"+1", Yellow}, {"+1", Yellow}},
    {{"Z", kit::clMaroon}, {"+1", Yellow}, {"+1", Yellow}, {"End", kit::clRed},
     {"-15", Yellow}, {"-1", Yellow}, {"Z", kit::clMaroon}, {"-10", Yellow}},
    {{"+1", Yellow}, {"P", Lilac}, {"+1", Yellow}, {"+1", Yellow}, {"+1", Yellow},
     {"+1", Yellow}, {"End", 987135}, {"+1", Yellow}},
    {{"-10", Yellow}, {"+1", Yellow}, {"-10", Yellow}, {"+1", Yellow}, {"B", Orange},
     {"P", Lilac}, {"+1", Yellow}, {"+25", Yellow}},
};
// clang-format on

class DesignedStateTest : public ::testing::Test {
 protected:
  DesignedStateTest() {
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    for (const auto& component : Form1->Components()) {
      if (auto* control = dynamic_cast<kit::TControl*>(component.get())) {
        controls[control->Name] = control;
      }
    }
  }

  static std::pair<int, int> InWindow(const kit::TControl& c) {
    int left = c.Left, top = c.Top;
    for (const kit::TControl* p = c.Parent; p && p->Parent; p = p->Parent) {
      left += p->Left;
      top += p->Top;
    }
    return {left, top};
  }

  void ExpectPlaced(const Placed& want) {
    SCOPED_TRACE(want.name);
    ASSERT_TRUE(controls.count(want.name));
    auto* label = dynamic_cast<kit::TStaticText*>(controls[want.name]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(InWindow(*label), std::make_pair(want.left, want.top));
    EXPECT_EQ(label->Width, want.width);
    EXPECT_EQ(label->Height, want.height);
    if (std::string(want.name) == "StaticText59") {
      EXPECT_EQ(label->Caption.Get(), std::string(94, ' '));
    } else {
      EXPECT_EQ(label->Caption.Get(), want.caption);
    }
    EXPECT_EQ(label->Color, want.color);
    EXPECT_EQ(label->Font.Color, want.fontColor);
    EXPECT_EQ(label->BorderStyle == TStaticBorderStyle::sbsSingle, want.border);
    EXPECT_EQ(label->Alignment == TAlignment::taCenter, want.centred);
    EXPECT_EQ(label->AutoSize, want.autoSize);
    EXPECT_TRUE(label->Visible);
  }

  static std::vector<std::string> Names(const kit::TWinControl& parent) {
    std::vector<std::string> names;
    for (const kit::TControl* c : parent.Children) names.push_back(c->Name);
    return names;
  }

  testing_support::VirtualPlatform platform;
  kit::TApplication application{platform};
  std::map<std::string, kit::TControl*> controls;
};

TEST_F(DesignedStateTest, TheWindowIsAsDesigned) {
  EXPECT_EQ(Form1->Left, 650);
  EXPECT_EQ(Form1->Top, 97);
  EXPECT_EQ(Form1->Width, 395);
  EXPECT_EQ(Form1->Height, 289);
  EXPECT_EQ(Form1->Caption.Get(), "Save_");
  EXPECT_EQ(Form1->Color, kit::clWhite);
  EXPECT_EQ(application.MainForm, Form1);
  EXPECT_EQ(Form1->GroupBox1->Caption.Get(), " Quandrela ");
  EXPECT_EQ(InWindow(*Form1->GroupBox1), std::make_pair(10, 8));
  EXPECT_EQ(Form1->GroupBox1->Width, 313);
  EXPECT_EQ(Form1->GroupBox1->Height, 227);
  EXPECT_EQ(Form1->GroupBox1->Color, kit::clWhite);
}

TEST_F(DesignedStateTest, EveryLabelOtherThanTheCellsIsAtItsPlaceWithItsLook) {
  for (const Placed& want : Others) ExpectPlaced(want);
}

TEST_F(DesignedStateTest, TheFortyCellsFormTheGridWithTheirDesignedCaptions) {
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 8; ++c) {
      const CellDesign& d = Cells[r][c];
      std::string name = "StaticText" + std::to_string(7 + 8 * r + c);
      bool white = d.color == kit::clMaroon;
      ExpectPlaced({name.c_str(), 86 + 28 * c, 134 - 16 * r, 30, 17, d.caption, d.color,
                    white ? kit::clWhite : kit::clWindowText, true, true, false});
    }
  }
}

TEST_F(DesignedStateTest, ControlsAreCreatedInTheirStackingOrder) {
  EXPECT_EQ(
      Names(*Form1->GroupBox1),
      (std::vector<std::string>{"StaticText2", "StaticText4", "StaticText5", "StaticText6",
                                "StaticText7", "StaticText56", "StaticText57", "StaticText58",
                                "StaticText59", "StaticText60", "StaticText61", "StaticText62"}));
  std::vector<std::string> onForm = {"GroupBox1", "StaticText1", "StaticText3"};
  for (int n = 8; n <= 55; ++n) {
    if (n != 56) onForm.push_back("StaticText" + std::to_string(n));
  }
  EXPECT_EQ(Names(*Form1), onForm);
}

TEST_F(DesignedStateTest, ExactlyTheThirteenClickableLabelsHaveAHandler) {
  std::vector<std::string> clickable;
  for (const auto& [name, control] : controls) {
    if (control->OnClick) clickable.push_back(name);
  }
  std::sort(clickable.begin(), clickable.end());
  std::vector<std::string> want = {"StaticText6", "StaticText48", "StaticText60", "StaticText61",
                                   "StaticText62"};
  for (int n = 7; n <= 14; ++n) want.push_back("StaticText" + std::to_string(n));
  std::sort(want.begin(), want.end());
  EXPECT_EQ(clickable, want);
}

TEST_F(DesignedStateTest, TheClockIsOffAtFiveHundredAndFormTwoIsHidden) {
  EXPECT_FALSE(Form1->Timer1->Enabled);
  EXPECT_EQ(Form1->Timer1->Interval, 500);
  EXPECT_FALSE(Form1->Timer1->NextTick().has_value());
  EXPECT_EQ(Form2->Caption.Get(), "Form2");
  EXPECT_EQ(Form2->Left, 2);
  EXPECT_EQ(Form2->Top, 114);
  EXPECT_EQ(Form2->Width, 870);
  EXPECT_EQ(Form2->Height, 640);
  EXPECT_EQ(Form2->Color, kit::clBtnFace);
  EXPECT_FALSE(Form2->Visible);
  EXPECT_TRUE(Form2->Children.empty());
}

}  // namespace
