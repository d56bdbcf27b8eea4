// The baseline the game is measured against: Qt, one window, 62 labels, no logic.
#include <QApplication>

#include "bench/baseline/LabelWindow.h"
#include "kit/qt/Platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(kit::qt::WindowFont());
  LabelWindow window;
  window.show();
  return QApplication::exec();
}
