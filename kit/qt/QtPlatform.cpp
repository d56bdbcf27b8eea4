#include "kit/qt/QtPlatform.h"

#include <QDirIterator>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <cerrno>

#include "kit/Application.h"
#include "kit/WindowFont.h"
#include "kit/qt/AccessibleForm.h"
#include "kit/qt/DisplayLoss.h"
#include "kit/qt/PlayersLanguage.h"
#include "kit/qt/PreciseScheduler.h"

namespace kit::qt {

QFont WindowFont() {
  QFont font(WindowFontFamily);
  font.setPixelSize(WindowFontPixels);
  font.setStyleHint(QFont::SansSerif);
  return font;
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

QtPlatform::~QtPlatform() { windows_.clear(); }

void QtPlatform::Initialize() {
  EndOnDisplayLoss();
  if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc_, argv_);
  QApplication::setFont(WindowFont());
  AccessibleForm::InstallFactory();
  // Only the main window ends the program, through the form's close.
  QApplication::setQuitOnLastWindowClosed(false);
  icon_ = std::make_unique<IconOnceShown>();
  QCoreApplication::instance()->installEventFilter(icon_.get());
}

void QtPlatform::Realize(TForm& form) { windows_[&form] = std::make_unique<FormWindow>(form); }

void QtPlatform::Release(TForm& form) { windows_.erase(&form); }

void QtPlatform::Show(TForm& form) {
  if (FormWindow* window = WindowOf(form)) {
    window->show();
    window->activateWindow();
    window->setFocus();
  }
}

void QtPlatform::RunLoop() { QApplication::exec(); }

void QtPlatform::QuitLoop() { QCoreApplication::exit(0); }

void QtPlatform::ShowErrorMessage(const std::string& message) {
  QWidget* owner =
      Application && Application->MainForm ? WindowOf(*Application->MainForm) : nullptr;
  // Titled by the program's name: the application's name is the desktop entry's id.
  auto* box =
      new QMessageBox(QMessageBox::Critical, QString::fromLocal8Bit(program_invocation_short_name),
                      QString::fromStdString(message), QMessageBox::Ok, owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();  // window-modal, without a loop of its own
}

std::unique_ptr<Scheduler> QtPlatform::NewScheduler(std::function<void()> wake) {
  return std::make_unique<PreciseScheduler>(std::move(wake));
}

std::string QtPlatform::MessageCatalogue() const {
  const std::string here = QCoreApplication::applicationDirPath().toStdString();
  return CatalogueFor(program_invocation_short_name, {here + "/locale", here + "/../share/locale"});
}

bool QtPlatform::ScreenReaderListens() const { return QAccessible::isActive(); }

void QtPlatform::Announce(TForm& form, const std::string& message) {
  if (FormWindow* window = WindowOf(form)) {
    window->Announcements().Announce(QString::fromStdString(message));
  }
}

FormWindow* QtPlatform::WindowOf(const TForm& form) const {
  auto found = windows_.find(&form);
  return found == windows_.end() ? nullptr : found->second.get();
}

}  // namespace kit::qt
