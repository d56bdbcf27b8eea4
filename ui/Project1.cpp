// The program's entry.
#include <QDirIterator>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

#include "kit/Application.h"
#include "kit/qt/QtPlatform.h"
#include "ui/Quandrela.h"
#include "ui/Unit2.h"

namespace {

// The game's icon, in every size compiled in, for the window frame and the task switcher.
QIcon GameIcon() {
  QIcon icon;
  QDirIterator files(":/icons", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) icon.addFile(files.next());
  return icon;
}

// Gives the windows the game's icon right after the first of them is drawn on screen: decoding
// the PNGs, and the image plug-ins Qt loads for them, are nothing the first frame needs.
class IconOnceShown : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      QCoreApplication::instance()->removeEventFilter(this);
      // Queued, so that the window is drawn first.
      QTimer::singleShot(0, [] { QGuiApplication::setWindowIcon(GameIcon()); });
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // The desktop entry's name is the window's id: the app id on Wayland and the class of WM_CLASS
  // on X11, by which docks and task switchers match the window to its launcher and icon.
  QGuiApplication::setApplicationName("org.quandrela.Quandrela");
  QGuiApplication::setDesktopFileName("org.quandrela.Quandrela");
  kit::qt::QtPlatform platform(argc, argv);
  kit::TApplication application(platform);
  kit::Application->Initialize();
  IconOnceShown icon;
  QCoreApplication::instance()->installEventFilter(&icon);
  kit::Application->CreateForm(Form1);
  kit::Application->CreateForm(Form2);
  kit::Application->Run();
  return 0;
}
