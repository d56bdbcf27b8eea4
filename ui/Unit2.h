#pragma once

#include "kit/Forms.h"

// The second window: created at start-up and never shown.
class TForm2 : public kit::TForm {
 public:
  TForm2();
};

extern TForm2* Form2;
