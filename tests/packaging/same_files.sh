#!/usr/bin/env bash
# Fails unless the files under ROOT are exactly those listed in MANIFEST, no more and no fewer,
# with the program in BINDIR where the manifest says bin/. same_files.sh ROOT MANIFEST BINDIR
set -euo pipefail
root=$1 manifest=$2 bindir=$3
if ! diff -u --label expected --label installed <(sed "s:^bin/:$bindir/:" "$manifest" | sort) \
     <(cd "$root" && find . -mindepth 1 \( -type f -o -type l \) -printf '%P\n' | sort); then
  echo "FAIL: the files under $root differ from $manifest (- missing, + not listed)" >&2
  exit 1
fi
# Empty folders would be left behind too.
if empty=$(cd "$root" && find . -mindepth 1 -type d -empty -printf '%P\n') && [ -n "$empty" ]; then
  echo "FAIL: empty folders under $root: $empty" >&2
  exit 1
fi
[ -x "$root/$bindir/quandrela" ] || { echo "FAIL: $root/$bindir/quandrela is not executable" >&2; exit 1; }
echo "$(wc -l <"$manifest") files, as listed"
