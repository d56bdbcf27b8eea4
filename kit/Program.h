#pragma once

#include "kit/Platform.h"

namespace kit {

// What a program on the kit gives each front end's entry: the name it goes by on a desktop (its
// desktop entry's id) and its start-up, run on the platform that the front end made.
struct Program {
  const char* Id;
  int (*Start)(Platform& platform);
};

extern const Program TheProgram;

}  // namespace kit
