#include "kit/qt/QtPlatform.h"

#include <QMessageBox>
#include <algorithm>
#include <cerrno>

#include "kit/Application.h"
#include "kit/qt/Accessibility.h"
#include "kit/qt/DisplayLoss.h"
#include "kit/qt/PreciseScheduler.h"

namespace kit::qt {

QFont WindowFont() {
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

namespace {

// How long the loop goes on for the message said as the program ends. Told, a screen reader
// has still to receive it, and while it asks the window things it is busy with the window's
// events before it: it is given a while more after each question. Once it has received the
// message it has to come to it in its queue, then, once it has made its words, to ask what else
// it needs of the window. Never longer than the longest wait in all.
constexpr int LastWordsToArriveMs = 300;
constexpr int LastWordsQueuedMs = 2000;
constexpr int LastWordsHeardMs = 100;
constexpr int LastWordsLongestMs = 3000;

int LastWordsWait(Announcer::Progress progress) {
  switch (progress) {
    case Announcer::Progress::Told: return LastWordsToArriveMs;
    case Announcer::Progress::Received: return LastWordsQueuedMs;
    case Announcer::Progress::Heard: break;
  }
  return LastWordsHeardMs;
}

}  // namespace

QtPlatform::QtPlatform(int& argc, char** argv) : argc_(argc), argv_(argv) {
  quit_.setSingleShot(true);
  QObject::connect(&quit_, &QTimer::timeout, [] { QCoreApplication::exit(0); });
}

QtPlatform::~QtPlatform() { windows_.clear(); }

void QtPlatform::Initialize() {
  EndOnDisplayLoss();
  if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc_, argv_);
  QApplication::setFont(WindowFont());
  InstallAccessibleFactory();
  // Only the main window ends the program, through the form's close.
  QApplication::setQuitOnLastWindowClosed(false);
}

void QtPlatform::Realize(TForm& form) { windows_[&form] = std::make_unique<FormWindow>(form); }

void QtPlatform::Release(TForm& form) {
  if (lastWords_ == WindowOf(form)) lastWords_ = nullptr;
  windows_.erase(&form);
}

void QtPlatform::Show(TForm& form) {
  if (FormWindow* window = WindowOf(form)) {
    window->show();
    window->activateWindow();
    window->setFocus();
  }
}

void QtPlatform::RunLoop() { QApplication::exec(); }

// An "End" is said as the game ends, and a screen reader reads it from the window after the
// event: the window stays until it has, but hardly longer when none is there to read it.
void QtPlatform::QuitLoop() {
  Announcer* announcer = lastWords_ ? &lastWords_->Announcements() : nullptr;
  if (!announcer || announcer->LastMessage() == Announcer::Progress::Heard) {
    QCoreApplication::exit(0);
    return;
  }
  lastWordsBy_.setRemainingTime(LastWordsLongestMs);
  auto wait = [this](Announcer::Progress p) {
    quit_.start(static_cast<int>(std::min<qint64>(LastWordsWait(p), lastWordsBy_.remainingTime())));
  };
  announcer->OnProgress(wait);
  wait(announcer->LastMessage());
}

void QtPlatform::ShowErrorMessage(const std::string& message) {
  QWidget* owner = Application && Application->MainForm ? WindowOf(*Application->MainForm) : nullptr;
  // Titled by the program's name: the application's name is the desktop entry's id.
  auto* box = new QMessageBox(QMessageBox::Critical,
                              QString::fromLocal8Bit(program_invocation_short_name),
                              QString::fromStdString(message), QMessageBox::Ok, owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();  // window-modal, without a loop of its own
}

std::unique_ptr<Scheduler> QtPlatform::NewScheduler(std::function<void()> wake) {
  return std::make_unique<PreciseScheduler>(std::move(wake));
}

bool QtPlatform::ScreenReaderListens() const { return QAccessible::isActive(); }

void QtPlatform::Announce(TForm& form, const std::string& message) {
  FormWindow* window = WindowOf(form);
  if (!window) return;
  window->Announcements().Announce(QString::fromStdString(message));
  if (Application && Application->Terminated()) lastWords_ = window;
}

FormWindow* QtPlatform::WindowOf(const TForm& form) const {
  auto found = windows_.find(&form);
  return found == windows_.end() ? nullptr : found->second.get();
}

}  // namespace kit::qt
