// The program's entry.
#include "kit/Application.h"
#include "kit/qt/QtPlatform.h"
#include "ui/Quandrela.h"
#include "ui/Unit2.h"

int main(int argc, char** argv) {
  kit::qt::QtPlatform platform(argc, argv);
  kit::TApplication application(platform);
  kit::Application->Initialize();
  kit::Application->CreateForm(Form1);
  kit::Application->CreateForm(Form2);
  kit::Application->Run();
  return 0;
}
