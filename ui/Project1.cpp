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
  // The desktop entry's name is the window's id: the app id on Wayland and the class of WM_CLASS
  // on X11, by which docks and task switchers match the window to its launcher and icon.
  QGuiApplication::setApplicationName("org.quandrela.Quandrela");
  QGuiApplication::setDesktopFileName("org.quandrela.Quandrela");
  kit::qt::QtPlatform platform(argc, argv);
  kit::TApplication application(platform);
  kit::Application->Initialize();
  QGuiApplication::setWindowIcon(GameIcon());
  kit::Application->CreateForm(Form1);
  kit::Application->CreateForm(Form2);
  kit::Application->Run();
  return 0;
}
