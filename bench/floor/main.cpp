// The floors the game's CPU per turn is measured against: the same window and the same visible
// changes a turn, drawn by plain Qt widgets with no window kit and no game logic, in one of three
// ways: bench_floor in-box | on-window | one-widget.
#include <QApplication>
#include <cstdio>
#include <map>
#include <string>

#include "bench/floor/FloorTurn.h"
#include "bench/floor/FloorWindow.h"
#include "kit/qt/Platform.h"

int main(int argc, char** argv) {
  const std::map<std::string, FloorWay> ways = {{"in-box", FloorWay::InBox},
                                                {"on-window", FloorWay::OnWindow},
                                                {"one-widget", FloorWay::OneWidget}};
  auto way = argc == 2 ? ways.find(argv[1]) : ways.end();
  if (way == ways.end()) {
    std::fputs("usage: bench_floor in-box | on-window | one-widget\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setFont(kit::qt::WindowFont());
  FloorWindow window(way->second);
  FloorTurn turn(window);
  window.show();
  return QApplication::exec();
}
