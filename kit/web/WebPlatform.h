#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/FrontEnd.h"
#include "kit/web/WebWindow.h"

namespace kit::web {

// The kit in a web page: a window of the page for each form, the page's input, the browser's
// own event loop and clock.
class WebPlatform : public Platform {
 public:
  // catalogue: the player's words as the page fetched them; empty for the words as written.
  explicit WebPlatform(std::string catalogue) : catalogue_(std::move(catalogue)) {}

  void Initialize() override;
  void Realize(TForm& form) override;
  void Release(TForm& form) override;
  void Show(TForm& form) override;
  // The browser's loop is the program's: it goes on handling events once the start-up returns.
  void RunLoop() override {}
  void QuitLoop() override;
  void ShowErrorMessage(const std::string& message) override;
  std::unique_ptr<Scheduler> NewScheduler(std::function<void()> wake) override;
  // A page cannot tell whether a screen reader follows it, so the words are always there.
  bool ScreenReaderListens() const override { return true; }
  void Announce(TForm& form, const std::string& message) override;
  std::string MessageCatalogue() const override { return catalogue_; }

  // The window by its number in the page, if it is still there.
  WebWindow* Window(int number) const;

 private:
  std::string catalogue_;
  std::vector<std::unique_ptr<WebWindow>> windows_;  // by number
};

}  // namespace kit::web
