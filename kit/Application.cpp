#include "kit/Application.h"

#include <exception>

namespace kit {

TApplication* Application = nullptr;

TApplication::TApplication(Platform& platform) : platform_(platform) { Application = this; }

TApplication::~TApplication() {
  while (!forms_.empty()) {
    platform_.Release(*forms_.back());
    forms_.pop_back();
  }
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  platform_.Initialize();
  words_ = Catalogue(platform_.MessageCatalogue());
}

std::string Translated(const std::string& english) {
  return Application ? Application->Words().Translate(english) : english;
}

void TApplication::Run() {
  if (!MainForm) return;
  MainForm->Show();
  if (terminated_) return;
  platform_.Show(*MainForm);
  platform_.RunLoop();
}

void TApplication::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  if (!dispatching_) lastWords_.EndLoop();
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
      platform_.ShowErrorMessage(error.what());
    } catch (...) {
      platform_.ShowErrorMessage("Unknown error");
    }
  }
  pending_.clear();
  dispatching_ = false;
  if (terminated_) lastWords_.EndLoop();
}

}  // namespace kit
