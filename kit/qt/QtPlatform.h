#pragma once

#include <QApplication>
#include <map>
#include <memory>

#include "kit/FrontEnd.h"
#include "kit/qt/FormWindow.h"

namespace kit::qt {

// The kit on Qt 6 Widgets: a real window for each form, real input, real time.
class QtPlatform : public Platform {
 public:
  QtPlatform(int& argc, char** argv);
  ~QtPlatform() override;

  // Starts Qt (unless a QApplication already runs) and sets the window font.
  void Initialize() override;
  void Realize(TForm& form) override;
  void Release(TForm& form) override;
  void Show(TForm& form) override;
  void RunLoop() override;
  void QuitLoop() override;
  void ShowErrorMessage(const std::string& message) override;
  std::unique_ptr<Scheduler> NewScheduler(std::function<void()> wake) override;
  bool ScreenReaderListens() const override;
  void Announce(TForm& form, const std::string& message) override;
  // The catalogue beside the program in its build tree, or where it is installed.
  std::string MessageCatalogue() const override;

  FormWindow* WindowOf(const TForm& form) const;

 private:
  class IconOnceShown;

  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<IconOnceShown> icon_;
  std::map<const TForm*, std::unique_ptr<FormWindow>> windows_;
};

// The stand-in for an 8-point, 13-pixel-high sans serif.
QFont WindowFont();

}  // namespace kit::qt
