// The floor the game's CPU per turn is measured against: the same window and the same visible
// changes a turn, drawn by plain Qt widgets with no window kit and no game logic.
#include <QApplication>

#include "bench/floor/FloorTurn.h"
#include "bench/floor/FloorWindow.h"
#include "kit/qt/QtPlatform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(kit::qt::WindowFont());
  FloorWindow window;
  FloorTurn turn(window);
  window.show();
  return QApplication::exec();
}
