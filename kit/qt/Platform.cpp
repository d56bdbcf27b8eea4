#include "kit/qt/Platform.h"

#include <QDirIterator>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "kit/Forms.h"
#include "kit/WindowFont.h"
#include "kit/qt/Clock.h"
#include "kit/qt/Window.h"
#include "kit/qt/Words.h"

namespace kit::qt {

QFont WindowFont() {
  QFont font(WindowFontFamily);
  font.setPixelSize(WindowFontPixels);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

namespace {

QtMessageHandler qtHandler = nullptr;

// What Qt says while it looks for its platform, held until it has one: where it finds none, the
// game says in one line what is wrong, and Qt's own lines on the way are left out.
struct Held {
  QtMsgType Type;
  const char* Category;
  QString Message;
};
std::vector<Held> held;
bool opening = true;

// The line ends with the variable that names the display, as the user's environment set it.
[[noreturn]] void End(const char* what, const char* variable = "DISPLAY") {
  const char* display = std::getenv(variable);
  std::fprintf(stderr, "%s: %s (%s=%s)\n", program_invocation_short_name, what, variable,
               display ? display : "not set");
  std::_Exit(EXIT_FAILURE);
}

[[noreturn]] void NoPlatform() {
  const bool missing = std::any_of(held.begin(), held.end(), [](const Held& h) {
    return h.Message.contains(QLatin1String("Could not find the Qt platform plugin"));
  });
  if (missing) End("cannot open a window: Qt has no such platform", "QT_QPA_PLATFORM");
  if (qgetenv("QT_QPA_PLATFORM").startsWith("wayland")) {
    End("cannot open a window: no Wayland compositor could be reached", "WAYLAND_DISPLAY");
  }
  End("cannot open a window: no X server could be reached");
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
    NoPlatform();
  }
  // Said at every start where the runtime folder's variable is unset, or the locale is plain C, of
  // which Qt makes the best: nothing for the player to mend.
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
      message.startsWith(QLatin1String("Detected locale \"C\""))) {
    return;
  }
  if (opening && context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) {
    held.push_back({type, context.category, message});
    return;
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

void DisplayOpened() {
  opening = false;
  for (const Held& h : std::exchange(held, {})) {
    qtHandler(h.Type, QMessageLogContext(nullptr, 0, nullptr, h.Category), h.Message);
  }
}

// Gives the windows the program's icon, every size compiled in under :/icons, right after the
// first of them is drawn on screen: decoding the PNGs, and the image plug-ins Qt loads for them,
// are nothing the first frame needs.
class QtPlatform::IconOnceShown : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, [] {  // queued, so that the window is drawn first
        QIcon icon;
        QDirIterator files(":/icons", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) icon.addFile(files.next());
        QGuiApplication::setWindowIcon(icon);
      });
    }
    return false;
  }
};

QtPlatform::QtPlatform(int& argc, char** argv) : argc_(argc), argv_(argv) {}

QtPlatform::~QtPlatform() = default;

void QtPlatform::Initialize(Host& host) {
  host_ = &host;
  EndOnDisplayLoss();
  if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc_, argv_);
  DisplayOpened();
  QApplication::setFont(WindowFont());
  QtWindow::InstallFactory();
  // Only the main window ends the program, through the form's close.
  QApplication::setQuitOnLastWindowClosed(false);
  icon_ = std::make_unique<IconOnceShown>();
  QCoreApplication::instance()->installEventFilter(icon_.get());
}

std::unique_ptr<FormView> QtPlatform::Realize(TForm& form) {
  return std::make_unique<QtWindow>(form, *host_);
}

void QtPlatform::RunLoop() { QApplication::exec(); }

void QtPlatform::QuitLoop() { QCoreApplication::exit(0); }

void QtPlatform::ShowErrorMessage(const std::string& message, bool endsProgram) {
  TForm* main = host_->MainForm();
  QWidget* owner = main ? dynamic_cast<QtWindow*>(main->View()) : nullptr;
  auto* box = new QMessageBox(QMessageBox::Critical, QString::fromUtf8(host_->ProgramName()),
                              QString::fromStdString(message), QMessageBox::Ok, owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  if (endsProgram) QObject::connect(box, &QMessageBox::finished, [this] { QuitLoop(); });
  box->open();  // window-modal, without a loop of its own
}

std::unique_ptr<Scheduler> QtPlatform::NewScheduler(std::function<void()> wake) {
  return std::make_unique<QtClock>(std::move(wake));
}

std::string QtPlatform::MessageCatalogue() const {
  const std::string here = QCoreApplication::applicationDirPath().toStdString();
  return CatalogueFor(host_->ProgramName(), {here + "/locale", here + "/../share/locale"});
}

bool QtPlatform::ScreenReaderListens() const { return QAccessible::isActive(); }

}  // namespace kit::qt
