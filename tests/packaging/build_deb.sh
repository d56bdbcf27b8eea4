#!/usr/bin/env bash
# Makes the Debian package of the build tree BUILD into OUT and unpacks it into OUT/root.
# build_deb.sh BUILD OUT
set -euo pipefail
build=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }
debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: expected one package in $out" >&2
  exit 1
fi
dpkg-deb -x "${debs[0]}" "$out/root"
echo "${debs[0]}"
