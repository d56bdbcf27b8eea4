#!/usr/bin/env bash
# Debian's own checker passes the package that build_deb.sh made in OUT: no error, no warning, and
# no informational or pedantic tag but those kept below, each with why.
# lintian_clean.sh OUT SANITIZED (1 for a build with the sanitizers)
set -euo pipefail
out=$1 sanitized=$2
deb=$(echo "$out"/*.deb)
[ -f "$deb" ] || { echo "FAIL: no package in $out; build_deb.sh makes it" >&2; exit 1; }

kept=(
  # GCC's start-up file brings its version note; CMake's install strip leaves it, where dh_strip
  # would remove it with an option that CPack cannot pass. A few bytes, no behaviour.
  binary-has-unneeded-section
)
# The sanitizers check libc's calls themselves; fortified ones would slip past them.
[ "$sanitized" = 1 ] && kept+=(hardening-no-fortify-functions)

# lintian exits non-zero only when it cannot check; the tags are judged here.
report=$(lintian --fail-on none --display-info --pedantic --display-experimental "$deb" 2>&1 |
         { grep -v 'running with root privileges' || true; })
echo "$report"
status=0
while read -r severity tag; do
  case $severity in
    E | W) echo "FAIL: lintian's $severity: $tag" >&2; status=1 ;;
    *) printf '%s\n' "${kept[@]}" | grep -qx "$tag" ||
         { echo "FAIL: lintian's $severity: $tag, not among those kept" >&2; status=1; } ;;
  esac
done < <(sed -n 's/^\([A-Z]\): [^ ]*: \([^ ]*\).*/\1 \2/p' <<<"$report")
exit $status
