#include "kit/Application.h"

#include <exception>

namespace kit {

TApplication* Application = nullptr;

Runtime& Running() { return *Application; }

// What a front end may ask of the application.
class TApplication::FrontEndHost final : public Host {
 public:
  explicit FrontEndHost(TApplication& application) : application_(application) {}

  const char* ProgramName() const override { return application_.program_.Name; }
  TForm* MainForm() const override { return application_.MainForm; }
  void Dispatch(std::function<void()> handler) override {
    application_.Dispatch(std::move(handler));
  }
  std::string Translated(const std::string& english) const override {
    return application_.words_.Translate(english);
  }
  LastWords& Ending() override { return application_.lastWords_; }

 private:
  TApplication& application_;
};

TApplication::TApplication(Platform& platform, const Program& program)
    : platform_(platform), program_(program), host_(std::make_unique<FrontEndHost>(*this)) {
  Application = this;
}

// Each form goes with its window, the last made first.
TApplication::~TApplication() {
  while (!forms_.empty()) forms_.pop_back();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  platform_.Initialize(*host_);
  words_ = Catalogue(platform_.MessageCatalogue());
}

std::string Translated(const std::string& english) {
  return Application ? Application->Words().Translate(english) : english;
}

// After a failed start the loop runs for the error box alone, which ends it as it closes.
void TApplication::Run() {
  if (failed_) {
    platform_.RunLoop();
    return;
  }
  if (!MainForm) return;
  MainForm->Show();
  if (terminated_) return;
  MainForm->View()->Show();
  platform_.RunLoop();
}

void TApplication::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  if (!dispatching_) lastWords_.EndLoop();
}

void TApplication::Closed(const TForm& form) {
  if (&form == MainForm) Terminate();
}

void TApplication::Announced() {
  if (terminated_) lastWords_.Told();
}

TForm* TApplication::Adopt(TForm* (*make)()) {
  if (failed_) return nullptr;
  try {
    std::unique_ptr<TForm> form(make());
    form->Attach(platform_.Realize(*form));
    if (!MainForm) MainForm = form.get();
    forms_.push_back(std::move(form));
    return forms_.back().get();
  } catch (const std::exception& error) {
    failed_ = true;
    terminated_ = true;
    platform_.ShowErrorMessage(error.what(), true);
    return nullptr;
  }
}

void TApplication::Dispatch(std::function<void()> handler) {
  if (terminated_) return;
  pending_.push_back(std::move(handler));
  if (dispatching_) return;  // runs once the handler in progress has ended
  dispatching_ = true;
  for (std::size_t i = 0; i < pending_.size() && !terminated_; ++i) {
    std::function<void()> next = std::move(pending_[i]);
    try {
      next();
    } catch (const std::exception& error) {
      platform_.ShowErrorMessage(error.what(), false);
    } catch (...) {
      platform_.ShowErrorMessage("Unknown error", false);
    }
  }
  pending_.clear();
  dispatching_ = false;
  if (terminated_) lastWords_.EndLoop();
}

}  // namespace kit
