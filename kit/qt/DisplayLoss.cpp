#include "kit/qt/DisplayLoss.h"

#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace kit::qt {
namespace {

QtMessageHandler qtHandler = nullptr;

[[noreturn]] void End(const char* what) {
  const char* display = std::getenv("DISPLAY");
  std::fprintf(stderr, "%s: %s (DISPLAY=%s)\n", program_invocation_short_name, what,
               display ? display : "not set");
  std::_Exit(EXIT_FAILURE);
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("The X11 connection broke"))) {
    End("the connection to the X server was lost; the game ends");
  }
  if (type == QtFatalMsg &&
      message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
    End("cannot open a window: no X server could be reached");
  }
  qtHandler(type, context, message);
}

}  // namespace

void EndOnDisplayLoss() { qtHandler = qInstallMessageHandler(Handle); }

}  // namespace kit::qt
