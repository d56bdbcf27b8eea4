#!/usr/bin/env bash
# Fails unless every committed PNG icon is the scalable icon rendered at its size, or the drawing
# made for its size where there is one, pixel for pixel, so that a changed SVG cannot ship beside
# stale PNGs (data/icons/render makes them).
# icons_match_svg.sh HICOLOR_DIR
set -euo pipefail
hicolor=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
svg=$(echo "$hicolor"/scalable/apps/*.svg)
[ -f "$svg" ] || { echo "FAIL: no scalable icon in $hicolor" >&2; exit 1; }
# Each picture as its size and its pixels, eight bits a channel, whatever its PNG encoding.
size() { identify -format '%wx%h' "$1"; }
pixels() { convert "$1" -depth 8 rgba:-; }
status=0
for png in "$hicolor"/*x*/apps/*.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  from=$svg
  drawn=$hicolor/../drawn/${size%x*}.svg
  [ ! -f "$drawn" ] || from=$drawn
  rsvg-convert --width "${size%x*}" --height "${size#*x}" "$from" --output "$work/fresh.png"
  if [ "$(size "$png")" != "$size" ] || ! cmp -s <(pixels "$png") <(pixels "$work/fresh.png"); then
    echo "FAIL: $png is not the SVG rendered at $size, pixel for pixel" >&2
    status=1
  fi
done
exit $status
