// The desktop's entry: the program on the Qt platform. When its start-up returns, the loop has
// ended, and the application destroys the windows before the platform goes.
#include <sys/stat.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kit/Application.h"
#include "kit/Program.h"
#include "kit/qt/Platform.h"

namespace {

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: %s [--help] [--version]\n"
               "A puzzle game: score cells slide down the board, and the cell that lands in your\n"
               "column changes your score. See %s(6).\n",
               kit::TheProgram.Name, kit::TheProgram.Name);
}

// Where no session bus runs (ssh -X, a bare startx), none is started for the game: it would be
// left running, with its address written in the home folder, and without one no screen reader
// can listen anyway.
void NoBusLaunched() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    struct stat socket {};
    if (stat((std::string(runtime) + "/bus").c_str(), &socket) == 0) return;
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      Usage(stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s %s\n", kit::TheProgram.Name, kit::TheProgram.Version);
      return 0;
    }
  }
  NoBusLaunched();
  // The program's id is the window's: the app id on Wayland and the class of WM_CLASS on X11, by
  // which docks and task switchers match the window to its launcher and icon.
  QGuiApplication::setApplicationName(kit::TheProgram.Id);
  QGuiApplication::setDesktopFileName(kit::TheProgram.Id);
  kit::qt::EndOnDisplayLoss();
  QApplication qt(argc, argv);
  kit::qt::DisplayOpened();
  // What Qt leaves of the command line, once it has taken its own options, is the game's: none.
  if (argc > 1) {
    std::fprintf(stderr, "%s: unknown option '%s'\n", kit::TheProgram.Name, argv[1]);
    Usage(stderr);
    return 2;
  }
  kit::qt::QtPlatform platform(argc, argv);
  kit::TApplication application(platform);
  return kit::TheProgram.Start();
}
