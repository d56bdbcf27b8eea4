// The desktop's entry: the program on the Qt platform. When its start-up returns, the loop has
// ended, and the application destroys the windows before the platform goes.
#include <QGuiApplication>

#include "kit/Application.h"
#include "kit/Program.h"
#include "kit/qt/Platform.h"

int main(int argc, char** argv) {
  // The program's id is the window's: the app id on Wayland and the class of WM_CLASS on X11, by
  // which docks and task switchers match the window to its launcher and icon.
  QGuiApplication::setApplicationName(kit::TheProgram.Id);
  QGuiApplication::setDesktopFileName(kit::TheProgram.Id);
  kit::qt::QtPlatform platform(argc, argv);
  kit::TApplication application(platform);
  return kit::TheProgram.Start();
}
