// The main window as designed, apart from the code, and the form built from it.
#include "ui/DesignedState.h"

#include <string>

#include "kit/Application.h"
#include "ui/Quandrela.h"

namespace designed {
namespace {

using enum designed::Parent;
using kit::clBlack;
using kit::clMaroon;
using kit::clRed;
using kit::clWhite;
using kit::clWindowText;
constexpr kit::TAlignment Center = kit::TAlignment::taCenter;
constexpr kit::TAlignment Left = kit::TAlignment::taLeftJustify;
constexpr kit::TStaticBorderStyle Single = kit::TStaticBorderStyle::sbsSingle;
constexpr kit::TStaticBorderStyle None = kit::TStaticBorderStyle::sbsNone;

// The band behind the Pause, Continue and Exit buttons.
constexpr const char* Spaces94 =
    "                                                                                             "
    " ";
static_assert(std::char_traits<char>::length(Spaces94) == 94);

}  // namespace

const Window Form1 = {650, 97, 395, 289, "Save_", clWhite};

const GroupBox GroupBox1 = {10, 8, 313, 227, " Quandrela ", clWhite};

// clang-format off
const std::array<Label, LabelCount> Labels = {{
    // In GroupBox1.
    {&TForm1::StaticText2, "StaticText2", InGroupBox1, 8, 62, 69, 17, "5", 11259835, clBlack, Center, Single, false, nullptr},
    {&TForm1::StaticText4, "StaticText4", InGroupBox1, 8, 94, 69, 17, "3", 11259835, clBlack, Center, Single, false, nullptr},
    {&TForm1::StaticText5, "StaticText5", InGroupBox1, 8, 110, 69, 17, "2", 11259835, clBlack, Center, Single, false, nullptr},
    {&TForm1::StaticText6, "StaticText6", InGroupBox1, 8, 126, 69, 17, "1", 11259835, clBlack, Center, Single, false, &TForm1::StaticText6Click},
    {&TForm1::StaticText7, "StaticText7", InGroupBox1, 76, 126, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, &TForm1::StaticText7Click},
    {&TForm1::StaticText56, "StaticText56", InGroupBox1, 302, 196, 7, 17, " ", 7303167, clWindowText, Left, None, true, nullptr},
    {&TForm1::StaticText57, "StaticText57", InGroupBox1, 8, 16, 50, 17, "Message:", 6672124, clWindowText, Left, Single, true, nullptr},
    {&TForm1::StaticText58, "StaticText58", InGroupBox1, 8, 142, 10, 17, "  ", 11793140, clWindowText, Left, Single, true, nullptr},
    {&TForm1::StaticText59, "StaticText59", InGroupBox1, 6, 174, 286, 17, Spaces94, 6672124, clWindowText, Left, Single, true, nullptr},
    {&TForm1::StaticText60, "StaticText60", InGroupBox1, 88, 174, 40, 17, " Pause ", 6672124, clWindowText, Left, Single, true, &TForm1::StaticText60Click},
    {&TForm1::StaticText61, "StaticText61", InGroupBox1, 136, 174, 52, 17, " Continue ", 6672124, clWindowText, Left, Single, true, &TForm1::StaticText61Click},
    {&TForm1::StaticText62, "StaticText62", InGroupBox1, 196, 174, 27, 17, " Exit ", 6672124, clWindowText, Left, Single, true, &TForm1::StaticText62Click},
    // On Form1, above GroupBox1 and everything in it.
    {&TForm1::StaticText1, "StaticText1", OnForm1, 18, 54, 69, 17, "Level", 11259835, clBlack, Center, Single, false, nullptr},
    {&TForm1::StaticText3, "StaticText3", OnForm1, 18, 86, 69, 17, "4", 11259835, clBlack, Center, Single, false, nullptr},
    {&TForm1::StaticText8, "StaticText8", OnForm1, 114, 134, 30, 17, "-10", 11988721, clWindowText, Center, Single, false, &TForm1::StaticText8Click},
    {&TForm1::StaticText9, "StaticText9", OnForm1, 142, 134, 30, 17, "T", 11259835, clWindowText, Center, Single, false, &TForm1::StaticText9Click},
    {&TForm1::StaticText10, "StaticText10", OnForm1, 170, 134, 30, 17, "P", 15960998, clWindowText, Center, Single, false, &TForm1::StaticText10Click},
    {&TForm1::StaticText11, "StaticText11", OnForm1, 198, 134, 30, 17, "B", 6672124, clWindowText, Center, Single, false, &TForm1::StaticText11Click},
    {&TForm1::StaticText12, "StaticText12", OnForm1, 226, 134, 30, 17, "Z", clMaroon, clWhite, Center, Single, false, &TForm1::StaticText12Click},
    {&TForm1::StaticText13, "StaticText13", OnForm1, 254, 134, 30, 17, "+5", 11988721, clWindowText, Center, Single, false, &TForm1::StaticText13Click},
    {&TForm1::StaticText14, "StaticText14", OnForm1, 282, 134, 30, 17, "+20", 11988721, clWindowText, Center, Single, false, &TForm1::StaticText14Click},
    {&TForm1::StaticText15, "StaticText15", OnForm1, 86, 118, 30, 17, "B", 6672124, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText16, "StaticText16", OnForm1, 114, 118, 30, 17, "T", 11259835, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText17, "StaticText17", OnForm1, 142, 118, 30, 17, "-1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText18, "StaticText18", OnForm1, 170, 118, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText19, "StaticText19", OnForm1, 198, 118, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText20, "StaticText20", OnForm1, 226, 118, 30, 17, "-10", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText21, "StaticText21", OnForm1, 254, 118, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText22, "StaticText22", OnForm1, 282, 118, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText23, "StaticText23", OnForm1, 86, 102, 30, 17, "Z", clMaroon, clWhite, Center, Single, false, nullptr},
    {&TForm1::StaticText24, "StaticText24", OnForm1, 114, 102, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText25, "StaticText25", OnForm1, 142, 102, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText26, "StaticText26", OnForm1, 170, 102, 30, 17, "End", clRed, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText27, "StaticText27", OnForm1, 198, 102, 30, 17, "-15", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText28, "StaticText28", OnForm1, 226, 102, 30, 17, "-1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText29, "StaticText29", OnForm1, 254, 102, 30, 17, "Z", clMaroon, clWhite, Center, Single, false, nullptr},
    {&TForm1::StaticText30, "StaticText30", OnForm1, 282, 102, 30, 17, "-10", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText31, "StaticText31", OnForm1, 86, 86, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText32, "StaticText32", OnForm1, 114, 86, 30, 17, "P", 15960998, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText33, "StaticText33", OnForm1, 142, 86, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText34, "StaticText34", OnForm1, 170, 86, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText35, "StaticText35", OnForm1, 198, 86, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText36, "StaticText36", OnForm1, 226, 86, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText37, "StaticText37", OnForm1, 254, 86, 30, 17, "End", 987135, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText38, "StaticText38", OnForm1, 282, 86, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText39, "StaticText39", OnForm1, 86, 70, 30, 17, "-10", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText40, "StaticText40", OnForm1, 114, 70, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText41, "StaticText41", OnForm1, 142, 70, 30, 17, "-10", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText42, "StaticText42", OnForm1, 170, 70, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText43, "StaticText43", OnForm1, 198, 70, 30, 17, "B", 6672124, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText44, "StaticText44", OnForm1, 226, 70, 30, 17, "P", 15960998, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText45, "StaticText45", OnForm1, 254, 70, 30, 17, "+1", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText46, "StaticText46", OnForm1, 282, 70, 30, 17, "+25", 11988721, clWindowText, Center, Single, false, nullptr},
    {&TForm1::StaticText47, "StaticText47", OnForm1, 86, 54, 141, 17, "Morvistane", 8421631, clBlack, Center, Single, false, nullptr},
    {&TForm1::StaticText48, "StaticText48", OnForm1, 226, 54, 86, 17, "1000", 4227327, clBlack, Center, Single, false, &TForm1::StaticText48Click},
    {&TForm1::StaticText49, "StaticText49", OnForm1, 50, 154, 7, 17, " ", 223, clWindowText, Left, None, true, nullptr},
    {&TForm1::StaticText50, "StaticText50", OnForm1, 82, 154, 7, 17, " ", 7303167, clWindowText, Left, None, true, nullptr},
    {&TForm1::StaticText51, "StaticText51", OnForm1, 114, 154, 7, 17, " ", 7303167, clWindowText, Left, None, true, nullptr},
    {&TForm1::StaticText52, "StaticText52", OnForm1, 146, 154, 7, 17, " ", 7303167, clWindowText, Left, None, true, nullptr},
    {&TForm1::StaticText53, "StaticText53", OnForm1, 178, 154, 7, 17, " ", 7303167, clWindowText, Left, None, true, nullptr},
    {&TForm1::StaticText54, "StaticText54", OnForm1, 210, 154, 7, 17, " ", 7303167, clWindowText, Left, None, true, nullptr},
    {&TForm1::StaticText55, "StaticText55", OnForm1, 242, 154, 7, 17, " ", 7303167, clWindowText, Left, None, true, nullptr},
}};
// clang-format on

const Timer Timer1 = {false, 500};

const std::array<Layout, 3> MessageStrip = {{
    {&TForm1::StaticText57, 31, 294, 16, 8},
    {&TForm1::StaticText58, 25, 294, 142, 8},
    {&TForm1::StaticText59, 31, 294, 164, 8},
}};

const Size CountdownSegment = {32, 8};

}  // namespace designed

TForm1::TForm1() : kit::TForm("Form1") {
  Left = designed::Form1.Left;
  Top = designed::Form1.Top;
  Width = designed::Form1.Width;
  Height = designed::Form1.Height;
  Caption = designed::Form1.Caption;
  Color = designed::Form1.Color;
  OnShow = [this](kit::TObject* sender) { FormShow(sender); };
  OnKeyDown = [this](kit::TObject* sender, kit::TKey& key, kit::TShiftState shift) {
    FormKeyDown(sender, key, shift);
  };
  CreateControls();

  CellLabels = {StaticText7,  StaticText8,  StaticText9,  StaticText10, StaticText11, StaticText12,
                StaticText13, StaticText14, StaticText15, StaticText16, StaticText17, StaticText18,
                StaticText19, StaticText20, StaticText21, StaticText22, StaticText23, StaticText24,
                StaticText25, StaticText26, StaticText27, StaticText28, StaticText29, StaticText30,
                StaticText31, StaticText32, StaticText33, StaticText34, StaticText35, StaticText36,
                StaticText37, StaticText38, StaticText39, StaticText40, StaticText41, StaticText42,
                StaticText43, StaticText44, StaticText45, StaticText46};
  Controls.Window = this;
  Controls.Score = StaticText48;
  for (int k = 0; k < rules::ColumnCount; ++k) Controls.BottomCells[k] = CellLabels[k];
  Controls.Levels = {StaticText6, StaticText5, StaticText4, StaticText3, StaticText2};
  Controls.Segments = {StaticText49, StaticText50, StaticText51, StaticText52,
                       StaticText53, StaticText54, StaticText55};
  Controls.Timer1 = Timer1;
  // Translators: the countdown bar as a screen reader names it, worth the segments left.
  Reader().ReadAsMeter(kit::Translated("Countdown"),
                       {Controls.Segments.begin(), Controls.Segments.end()});
}

void TForm1::CreateControls() {
  GroupBox1 = Create<kit::TGroupBox>("GroupBox1", this);
  GroupBox1->Left = designed::GroupBox1.Left;
  GroupBox1->Top = designed::GroupBox1.Top;
  GroupBox1->Width = designed::GroupBox1.Width;
  GroupBox1->Height = designed::GroupBox1.Height;
  GroupBox1->Caption = designed::GroupBox1.Caption;
  GroupBox1->Color = designed::GroupBox1.Color;

  for (const designed::Label& d : designed::Labels) {
    kit::TWinControl* parent = d.Parent == designed::Parent::InGroupBox1
                                   ? static_cast<kit::TWinControl*>(GroupBox1)
                                   : this;
    auto* label = Create<kit::TStaticText>(d.Name, parent);
    label->Left = d.Left;
    label->Top = d.Top;
    label->Width = d.Width;
    label->Height = d.Height;
    label->Caption = d.Caption;
    label->Color = d.Color;
    label->Font.Color = d.FontColor;
    label->Alignment = d.Alignment;
    label->BorderStyle = d.BorderStyle;
    label->AutoSize = d.AutoSize;
    if (d.OnClick) {
      label->OnClick = [this, handler = d.OnClick](kit::TObject* sender) {
        (this->*handler)(sender);
      };
    }
    this->*d.Field = label;
  }

  Timer1 = Create<kit::TTimer>();
  Timer1->Enabled = designed::Timer1.Enabled;
  Timer1->Interval = designed::Timer1.Interval;
  Timer1->OnTimer = [this](kit::TObject* sender) { Timer1Timer(sender); };
}

void TForm1::LayOutCountdown() {
  for (kit::TStaticText* segment : Controls.Segments)
    segment->Height = designed::CountdownSegment.Height;
  for (kit::TStaticText* segment : Controls.Segments)
    segment->Width = designed::CountdownSegment.Width;
}

void TForm1::LayOutMessageStrip() {
  for (const designed::Layout& band : designed::MessageStrip) {
    kit::TStaticText* label = this->*band.Field;
    label->Height = band.Height;
    label->Width = band.Width;
    label->Top = band.Top;
    label->Left = band.Left;
  }
}
