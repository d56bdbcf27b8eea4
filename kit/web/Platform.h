#pragma once

// The kit in a web page, the browser's front end (see kit/FrontEnd.h):
//  [x] Platform: the browser's own loop, the page's box for errors, a live region's reader
//  [x] Scheduler: Clock.h, performance.now() and a timeout in steps
//  [x] FormView: Window.h, a drawn frame round a canvas, laid out by the page
//  [x] Canvas: Canvas.h, a stream of fills and captions, one crossing a frame
//  [x] Keys: Keys.h, the browser's key names as virtual-key codes
//  [x] Input: Main.cpp, the page's pointer, keys and close box
//  [x] Reader: Reader.h, a node for each object; the words through a live region
//  [x] Words: Words.h, the catalogue the site carries for the page's languages
//  [x] Main: Main.cpp, the functions the page calls; Page.h and Page.js, the bridge

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/FrontEnd.h"
#include "kit/web/Window.h"

namespace kit::web {

// The kit in a web page: a window of the page for each form, the page's input, the browser's
// own event loop and clock.
class WebPlatform : public Platform {
 public:
  // catalogue: the player's words as the page fetched them; empty for the words as written.
  explicit WebPlatform(std::string catalogue) : catalogue_(std::move(catalogue)) {}

  void Initialize(Host& host) override;
  std::unique_ptr<FormView> Realize(TForm& form) override;
  // The browser's loop is the program's: it goes on handling events once the start-up returns.
  void RunLoop() override {}
  void LoopEnding() override;
  void QuitLoop() override;
  void ShowErrorMessage(const std::string& message, bool endsProgram) override;
  std::unique_ptr<Scheduler> NewScheduler(std::function<void()> wake) override;
  // A page cannot tell whether a screen reader follows it, so the words are always there.
  bool ScreenReaderListens() const override { return true; }
  std::string MessageCatalogue() const override { return catalogue_; }

  Host& Application() const { return *host_; }
  // The window by its number in the page, if it is still there.
  WebWindow* Window(int number) const { return windows_.At(number); }

 private:
  Host* host_ = nullptr;
  std::string catalogue_;
  WebWindows windows_;
};

}  // namespace kit::web
