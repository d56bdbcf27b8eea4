#include "kit/qt/QtPlatform.h"

#include <QMessageBox>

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

QtPlatform::QtPlatform(int& argc, char** argv) : argc_(argc), argv_(argv) {}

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
  QWidget* owner = Application && Application->MainForm ? WindowOf(*Application->MainForm) : nullptr;
  auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                              QString::fromStdString(message), QMessageBox::Ok, owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();  // window-modal, without a loop of its own
}

std::unique_ptr<Scheduler> QtPlatform::NewScheduler(std::function<void()> wake) {
  return std::make_unique<PreciseScheduler>(std::move(wake));
}

FormWindow* QtPlatform::WindowOf(const TForm& form) const {
  auto found = windows_.find(&form);
  return found == windows_.end() ? nullptr : found->second.get();
}

}  // namespace kit::qt
