#!/usr/bin/env bash
# Configures and builds a fresh tree with BUILD_TESTING off, as a packager or a player does, with
# Qt Test, GoogleTest and Python's CMake packages out of reach: it configures without them, makes
# no warning an error, and builds the game and no other program.
# game_alone.sh SOURCE TREE [CMAKE_OPTION...]
set -euo pipefail
source=$1 tree=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$tree"
cmake -S "$source" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Python=ON -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON "$@" \
  >"$tree.log" 2>&1 || { cat "$tree.log" >&2; fail "the game does not configure without its tests"; }
# The tests look for the interpreter as a program, which the cache would hold.
if python=$(grep -E ":FILEPATH=.*python" "$tree/CMakeCache.txt"); then
  fail "the configuration looked for Python: $python"
fi
# A newer compiler's new warning must not stop the build.
commands=$tree/compile_commands.json
[ -f "$commands" ] || fail "no $commands"
if grep -qE -e '-Werror( |")' "$commands"; then fail "warnings are errors by default: see $commands"; fi
cmake --build "$tree" -j "$(nproc)" >>"$tree.log" 2>&1 ||
  { tail -n 40 "$tree.log" >&2; fail "the game does not build"; }

programs=$(find "$tree" -path "$tree/CMakeFiles" -prune -o -type f -executable -printf '%P\n' | sort)
[ "$programs" = quandrela ] || fail "expected the game alone, the tree holds: $programs"
echo "configured and built the game alone, with no test framework and warnings left warnings"
