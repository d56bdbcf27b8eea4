// The game's turn timeline on a coarse QTimer, shown in the baseline's window.
#include <QApplication>

#include "bench/baseline/LabelWindow.h"
#include "bench/coarse/CoarseTurnClock.h"
#include "kit/qt/QtPlatform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(kit::qt::WindowFont());
  LabelWindow window;
  CoarseTurnClock clock(window);
  window.show();
  return QApplication::exec();
}
