// The program's entry, the same on every front end.
#include "kit/Application.h"
#include "kit/Program.h"
#include "ui/Quandrela.h"
#include "ui/Unit2.h"

namespace {

int Project1() {
  kit::Application->Initialize();
  kit::Application->CreateForm(Form1);
  kit::Application->CreateForm(Form2);
  kit::Application->Run();
  return 0;
}

}  // namespace

const kit::Program kit::TheProgram = {"org.quandrela.Quandrela", "quandrela", QUANDRELA_VERSION,
                                      Project1};
