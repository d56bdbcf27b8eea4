#pragma once

// The kit on Qt 6 Widgets, the desktop's front end (see kit/FrontEnd.h):
//  [x] Platform: QApplication's loop, a QMessageBox for errors, the end on a display's loss
//  [x] Scheduler: Clock.h, an absolute timerfd on the monotonic clock
//  [x] FormView: Window.h, one QWidget a window, placed as designed
//  [x] Canvas: Canvas.h, a QPainter, the design's palette
//  [x] Keys: Keys.h, Qt's keys as virtual-key codes
//  [x] Input: Window.h, the left button, the keys, the close box
//  [x] Reader: Reader.h, Qt's accessibility from the form's tree, Qt's announcements
//  [x] Words: Words.h, the catalogue as gettext finds it
//  [x] Main: Main.cpp

#include <QApplication>
#include <QFont>
#include <memory>

#include "kit/FrontEnd.h"

namespace kit::qt {

// The kit on Qt 6 Widgets: a real window for each form, real input, real time.
class QtPlatform : public Platform {
 public:
  QtPlatform(int& argc, char** argv);
  ~QtPlatform() override;

  // Starts Qt (unless a QApplication already runs) and sets the window font.
  void Initialize(Host& host) override;
  std::unique_ptr<FormView> Realize(TForm& form) override;
  void RunLoop() override;
  void QuitLoop() override;
  void ShowErrorMessage(const std::string& message, bool endsProgram) override;
  std::unique_ptr<Scheduler> NewScheduler(std::function<void()> wake) override;
  bool ScreenReaderListens() const override;
  // The catalogue beside the program in its build tree, or where it is installed.
  std::string MessageCatalogue() const override;

 private:
  class IconOnceShown;

  int& argc_;
  char** argv_;
  Host* host_ = nullptr;
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<IconOnceShown> icon_;
};

// The stand-in for an 8-point, 13-pixel-high sans serif.
QFont WindowFont();

// Ends the program with one line on standard error once the display is lost, or where none can be
// opened; what Qt says on its way to the display is told once it has it (DisplayOpened).
void EndOnDisplayLoss();
void DisplayOpened();

}  // namespace kit::qt
