#!/usr/bin/env bash
# Configures a fresh tree with the desktop game off and Qt out of reach, as on a machine with no
# Qt at all: the kit's core, the rules, the game and their headless tests configure, build and pass.
# core_without_qt.sh SOURCE TREE [CMAKE_OPTION...]
set -euo pipefail
source=$1 tree=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$tree"
cmake -S "$source" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DQUANDRELA_QT=OFF -DBUILD_TESTING=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON "$@" >"$tree.log" 2>&1 ||
  { cat "$tree.log" >&2; fail "the core does not configure without Qt"; }
if qt=$(grep -E "^Qt6[A-Za-z]*_DIR:PATH=[^-]" "$tree/CMakeCache.txt"); then
  fail "the configuration found Qt: $qt"
fi
cmake --build "$tree" -j "$(nproc)" --target headless_tests >>"$tree.log" 2>&1 ||
  { tail -n 40 "$tree.log" >&2; fail "the core and its headless tests do not build without Qt"; }
"$tree/tests/headless_tests" --gtest_brief=1 >>"$tree.log" 2>&1 ||
  { tail -n 40 "$tree.log" >&2; fail "the headless tests fail without Qt"; }
echo "configured, built and passed the core and its headless tests with no Qt"
