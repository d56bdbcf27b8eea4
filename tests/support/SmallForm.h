#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "kit/Application.h"
#include "tests/support/VirtualPlatform.h"

namespace testing_support {

// A window of three controls on a virtual platform: a group box with a bordered label that runs
// past its right edge, and a label on the window that lies over that label's lower rows.
//
//   Box    window (10, 10) 100 x 60, " Box "
//   Inner  in Box (80, 20) 40 x 17, window (90, 30), shown up to x = 110
//   Over   window (95, 40) 30 x 17
class SmallForm : public kit::TForm {
 public:
  SmallForm() : TForm("Small") {
    Color = kit::clWhite;
    Box = Place(Create<kit::TGroupBox>("Box", this), {10, 10, 100, 60}, " Box ", 0x00CCCCCC);
    Inner = Place(Create<kit::TStaticText>("Inner", Box), {80, 20, 40, 17}, "In", 0x000000AA);
    Inner->BorderStyle = kit::TStaticBorderStyle::sbsSingle;
    Inner->Alignment = kit::TAlignment::taCenter;
    Over = Place(Create<kit::TStaticText>("Over", this), {95, 40, 30, 17}, "Over", 0x0000AA00);
    for (kit::TControl* c : {static_cast<kit::TControl*>(Box), static_cast<kit::TControl*>(Inner),
                             static_cast<kit::TControl*>(Over)}) {
      c->OnClick = [this](kit::TObject* sender) {
        clicked.push_back(static_cast<kit::TControl*>(sender)->Name);
      };
    }
  }

  kit::TGroupBox* Box;
  kit::TStaticText* Inner;
  kit::TStaticText* Over;
  std::vector<std::string> clicked;

 private:
  template <typename C>
  static C* Place(C* control, kit::Rect bounds, const char* caption, kit::TColor color) {
    control->Left = bounds.Left;
    control->Top = bounds.Top;
    control->Width = bounds.Width;
    control->Height = bounds.Height;
    control->Caption = caption;
    control->Color = color;
    return control;
  }
};

class SmallFormTest : public ::testing::Test {
 protected:
  SmallFormTest() { application.CreateForm(form); }

  VirtualWindow& Window() { return platform.WindowOf(*form); }
  RecordingCanvas PaintAll() { return Window().Paint({{0, 0, 200, 100}}); }
  void ClickAt(int x, int y) {
    form->Press(x, y);
    form->Release(x, y);
  }

  VirtualPlatform platform;
  kit::TApplication application{platform};
  SmallForm* form = nullptr;
};

}  // namespace testing_support
