#pragma once

namespace kit {

// What a program on the kit gives each front end's entry: the name it goes by on a desktop (its
// desktop entry's id), its name as a command, its version, and its start-up. The entry makes the
// platform and the application on it, as the original kit's run-time made its global Application,
// then runs the start-up; the application outlives it where the front end's loop does not block, as
// a browser's does not.
struct Program {
  const char* Id;
  const char* Name;
  const char* Version;
  int (*Start)();
};

extern const Program TheProgram;

}  // namespace kit
