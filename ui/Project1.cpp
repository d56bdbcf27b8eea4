// The program's entry.
#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

#include "kit/Application.h"
#include "kit/qt/QtPlatform.h"
#include "ui/Quandrela.h"
#include "ui/Unit2.h"

// The game's icon, in every size compiled in, for the window frame and the task switcher.
static QIcon GameIcon() {
  QIcon icon;
  QDirIterator files(":/icons", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) icon.addFile(files.next());
  return icon;
}

int main(int argc, char** argv) {
  kit::qt::QtPlatform platform(argc, argv);
  kit::TApplication application(platform);
  kit::Application->Initialize();
  QGuiApplication::setWindowIcon(GameIcon());
  kit::Application->CreateForm(Form1);
  kit::Application->CreateForm(Form2);
  kit::Application->Run();
  return 0;
}
