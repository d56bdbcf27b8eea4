#include "kit/Controls.h"

#include "kit/Application.h"

namespace kit {

TControl::TControl(std::string name, TWinControl* parent)
    : Name(std::move(name)), Parent(parent) {
  if (parent) parent->Children.push_back(this);
  for (Property<int>* p : {&Left, &Top, &Width, &Height}) {
    p->OnChange([this] { Notify(Aspect::Bounds); });
  }
  Caption.OnChange([this] { Notify(Aspect::Caption); });
  Color.OnChange([this] { Notify(Aspect::Color); });
  Font.Color.OnChange([this] { Notify(Aspect::FontColor); });
  Visible.OnChange([this] { Notify(Aspect::Visible); });
}

void TControl::Notify(Aspect aspect) {
  if (Peer) Peer->Changed(aspect);
}

void TControl::Click() {
  Application->Dispatch([this] {
    if (OnClick) OnClick(this);
  });
}

TForm::TForm(std::string name) : TWinControl(std::move(name), nullptr) {}

// Controls go before the form's own properties, which they may still point into.
TForm::~TForm() {
  while (!components_.empty()) components_.pop_back();
}

void TForm::KeyDown(TKey key, TShiftState shift) {
  Application->Dispatch([this, key, shift] {
    TKey k = key;
    if (OnKeyDown) OnKeyDown(this, k, shift);
  });
}

void TForm::Close() {
  if (Application->MainForm == this) Application->Terminate();
}

void TForm::Show() {
  Application->Dispatch([this] {
    if (OnShow) OnShow(this);
  });
}

bool TForm::ScreenReaderListens() const { return Application->Host().ScreenReaderListens(); }

void TForm::Announce(const std::string& message) { Application->Host().Announce(*this, message); }

}  // namespace kit
