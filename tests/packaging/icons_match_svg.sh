#!/usr/bin/env bash
# Fails unless every committed PNG icon is the scalable icon rendered at its size, pixel for
# pixel, so that a changed SVG cannot ship beside stale PNGs (data/icons/render makes them).
# icons_match_svg.sh HICOLOR_DIR
set -euo pipefail
hicolor=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
svg=$(echo "$hicolor"/scalable/apps/*.svg)
[ -f "$svg" ] || { echo "FAIL: no scalable icon in $hicolor" >&2; exit 1; }
status=0
for png in "$hicolor"/*x*/apps/*.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  rsvg-convert --width "${size%x*}" --height "${size#*x}" "$svg" --output "$work/fresh.png"
  # compare prints the number of differing pixels; it exits 1 when there are any.
  differing=$(compare -metric AE "$png" "$work/fresh.png" null: 2>&1 || true)
  if [ "$differing" != "0" ]; then
    echo "FAIL: $png differs from the SVG rendered at $size ($differing pixels)" >&2
    status=1
  fi
done
exit $status
