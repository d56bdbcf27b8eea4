#!/usr/bin/env bash
# Fails unless, within the installed tree ROOT, what the desktop entry and the metainfo name is
# there: the program the entry starts, its icon in every installed size, and the entry that the
# metainfo launches. references_resolve.sh ROOT BINDIR (where the program is, under ROOT)
set -euo pipefail
root=$1 bindir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

metainfo=$(find "$root/share/metainfo" -name '*.metainfo.xml')
[ "$(wc -l <<<"$metainfo")" -eq 1 ] || fail "expected one metainfo file, found: $metainfo"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$metainfo" = "$root/share/metainfo/$id.metainfo.xml" ] || fail "metainfo of $id is named $metainfo"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
entry=$root/share/applications/$launchable
[ -f "$entry" ] || fail "the metainfo launches $launchable, which is not installed"
[ "$launchable" = "$id.desktop" ] || fail "the desktop entry $launchable is not named after $id"

key() { sed -n "s/^$1=//p" "$entry"; }
program=$(key Exec | cut -d' ' -f1)
[ -x "$root/$bindir/$program" ] || fail "the entry starts $program, which is not in $bindir/"
binary=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
[ "$binary" = "$program" ] || fail "the metainfo provides $binary, the entry starts $program"

icon=$(key Icon)
[ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
sizes=0
for dir in "$root"/share/icons/hicolor/*x*; do
  png=$dir/apps/$icon.png
  [ -f "$png" ] || fail "no $icon.png in $dir"
  [ "$(identify -format '%wx%h' "$png")" = "$(basename "$dir")" ] || fail "$png is not $(basename "$dir")"
  sizes=$((sizes + 1))
done
[ "$sizes" -gt 0 ] || fail "no PNG icon installed"
echo "$id: entry, program, metainfo and icon in $sizes sizes agree"
