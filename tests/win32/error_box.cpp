// A window of the Windows front end whose first tick raises an error: the error box shows its
// message, and the loop goes on beneath it, each tick writing its count into the title. Closing
// the window ends the program.
#include <stdexcept>
#include <string>

#include "kit/Application.h"
#include "kit/Program.h"
#include "kit/Timer.h"
#include "kit/win32/Platform.h"

namespace {

class TickingForm : public kit::TForm {
 public:
  TickingForm() : TForm("TickingForm") {
    Left = 100;
    Top = 100;
    Width = 300;
    Height = 200;
    Caption = "0";
    auto* timer = Create<kit::TTimer>();
    timer->Interval = 200;
    timer->OnTimer = [this](kit::TObject*) {
      Caption = std::to_string(++ticks_);
      if (ticks_ == 1) throw std::runtime_error("'abc' is not a valid integer value");
    };
  }

 private:
  int ticks_ = 0;
};

TickingForm* Form = nullptr;

// Its boxes are titled as the game's are.
const kit::Program TickingProgram = {"org.quandrela.Ticking", "quandrela", "", nullptr};

}  // namespace

int main() {
  kit::win32::Win32Platform platform;
  kit::TApplication application(platform, TickingProgram);
  application.Initialize();
  application.CreateForm(Form);
  application.Run();
  return 0;
}
