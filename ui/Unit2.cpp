/*
 * Gives the second window its fixed place and size, invisible.
 */
#include "ui/Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : kit::TForm("Form2") {
  Left = 2;
  Top = 114;
  Width = 870;
  Height = 640;
  Caption = "Form2";
  Color = kit::clBtnFace;
  Visible = false;
}
