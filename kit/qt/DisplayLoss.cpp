#include "kit/qt/DisplayLoss.h"

#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace kit::qt {
namespace {

QtMessageHandler qtHandler = nullptr;

// The line ends with the variable that names the display, as the user's environment set it.
[[noreturn]] void End(const char* what, const char* variable = "DISPLAY") {
  const char* display = std::getenv(variable);
  std::fprintf(stderr, "%s: %s (%s=%s)\n", program_invocation_short_name, what, variable,
               display ? display : "not set");
  std::_Exit(EXIT_FAILURE);
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("The X11 connection broke"))) {
    End("the connection to the X server was lost; the game ends");
  }
  if (message.startsWith(QLatin1String("The Wayland connection broke"))) {
    End("the connection to the Wayland compositor was lost; the game ends", "WAYLAND_DISPLAY");
  }
  if (type == QtFatalMsg &&
      message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
    if (qgetenv("QT_QPA_PLATFORM").startsWith("wayland")) {
      End("cannot open a window: no Wayland compositor could be reached", "WAYLAND_DISPLAY");
    }
    End("cannot open a window: no X server could be reached");
  }
  qtHandler(type, context, message);
}

}  // namespace

// Installed again, it keeps the handler it passes messages on to, rather than take itself for
// it and loop forever on the next message. A write to a display that has just gone (the window's
// icon, say, right after it shows) must fail as an error the connection notices, which ends the
// game as above, rather than kill it with SIGPIPE.
void EndOnDisplayLoss() {
  std::signal(SIGPIPE, SIG_IGN);
  if (QtMessageHandler before = qInstallMessageHandler(Handle); before != Handle)
    qtHandler = before;
}

}  // namespace kit::qt
