#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/Catalogue.h"
#include "kit/Forms.h"
#include "kit/LastWords.h"
#include "kit/Program.h"
#include "kit/Runtime.h"

namespace kit {

class TApplication final : private Runtime {
 public:
  // The application of the program, which becomes the global `Application` for its lifetime.
  explicit TApplication(Platform& platform, const Program& program = TheProgram);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize();

  // Creates a form in its designed state, hidden, with its window; the first one becomes the main
  // form. A form that cannot be made is shown in the error box, and then nothing runs but the
  // box.
  template <typename F>
  void CreateForm(F*& instance) {
    instance = static_cast<F*>(Adopt([]() -> TForm* { return new F(); }));
  }

  // Shows the main form (its show event first) and handles events until terminated.
  void Run();

  // A request: the handler that asks runs to its end, then no handler runs again.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The one way into the program's handlers: one at a time, each to its end; an error that
  // escapes is shown in a message box and the loop goes on; nothing runs after Terminate.
  void Dispatch(std::function<void()> handler) override;

  // The program's own words in the player's language, from Initialize on.
  const Catalogue& Words() const { return words_; }

  TForm* MainForm = nullptr;

 private:
  class FrontEndHost;
  friend Runtime& Running();

  void Closed(const TForm& form) override;
  void Announced() override;
  bool ScreenReaderListens() const override { return platform_.ScreenReaderListens(); }
  std::unique_ptr<Scheduler> NewScheduler(std::function<void()> wake) override {
    return platform_.NewScheduler(std::move(wake));
  }
  // The form that make makes, with its window; null where it could not be made.
  TForm* Adopt(TForm* (*make)());

  Platform& platform_;
  const Program& program_;
  std::unique_ptr<FrontEndHost> host_;
  LastWords lastWords_{platform_};
  Catalogue words_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<std::function<void()>> pending_;  // in their order, the ones run emptied
  bool dispatching_ = false;
  bool terminated_ = false;
  bool failed_ = false;
};

extern TApplication* Application;

// A text of the program's in the player's language, or in English.
std::string Translated(const std::string& english);

}  // namespace kit
