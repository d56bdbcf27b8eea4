#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/Catalogue.h"
#include "kit/Controls.h"
#include "kit/LastWords.h"
#include "kit/Platform.h"

namespace kit {

class TApplication {
 public:
  // The application becomes the global `Application` for its lifetime.
  explicit TApplication(Platform& platform);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize();

  // Creates a form in its designed state, hidden; the first one becomes the main form.
  template <typename F>
  void CreateForm(F*& instance) {
    auto form = std::make_unique<F>();
    instance = form.get();
    if (!MainForm) MainForm = instance;
    platform_.Realize(*instance);
    forms_.push_back(std::move(form));
  }

  // Shows the main form (its show event first) and handles events until terminated.
  void Run();

  // A request: the handler that asks runs to its end, then no handler runs again.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The one way into the program's handlers: one at a time, each to its end; an error that
  // escapes is shown in a message box and the loop goes on; nothing runs after Terminate.
  void Dispatch(std::function<void()> handler);

  Platform& Host() { return platform_; }
  // The program's own words in the player's language, from Initialize on.
  const Catalogue& Words() const { return words_; }
  // The words said as the program ends, which the loop waits for a screen reader to take.
  LastWords& Ending() { return lastWords_; }

  TForm* MainForm = nullptr;

 private:
  Platform& platform_;
  LastWords lastWords_{platform_};
  Catalogue words_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<std::function<void()>> pending_;  // in their order, the ones run emptied
  bool dispatching_ = false;
  bool terminated_ = false;
};

extern TApplication* Application;

// A text of the program's in the player's language, or in English.
std::string Translated(const std::string& english);

}  // namespace kit
