#!/usr/bin/env bash
# Checks the package that build_deb.sh made in OUT: its files are exactly the installed tree under
# /usr with the program in /usr/games, on the path of a Debian session; its control fields and its
# changelog name the game and its version; and its Depends field names the package of every
# library the game links and the window font. deb_contents.sh OUT MANIFEST VERSION
set -euo pipefail
out=$1 manifest=$2 version=$3
here=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }
deb=$(echo "$out"/*.deb)
[ -f "$deb" ] || fail "no package in $out; build_deb.sh makes it"

[ "$(ls -A "$out/root")" = usr ] || fail "the package holds more than /usr: $(ls -A "$out/root")"
"$here/same_files.sh" "$out/root/usr" "$manifest" games
"$here/references_resolve.sh" "$out/root/usr" games
# A desktop starts the entry's program from the path that Debian gives a user's session: the one
# /etc/profile sets for a user other than root (base-files has it on every release; login.defs
# is no longer on every system).
session_path=$(setpriv --reuid=65534 --regid=65534 --clear-groups \
  env -i sh -c '. /etc/profile; printf %s "$PATH"')
tr ':' '\n' <<<"$session_path" | grep -qx /usr/games || fail "/usr/games is not on the session path $session_path"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quandrela ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), the project's is $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
release=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$out"/root/usr/share/metainfo/*.xml | head -n 1)
[ "$release" = "$version" ] || fail "the metainfo's newest release is $release, the package's $version"
changelog=$(zcat "$out/root/usr/share/doc/quandrela/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog" = "$version" ] || fail "the changelog's newest entry is $changelog, the package's $version"

# The names in Depends, without versions or architectures.
depends=$(field Depends | tr ',|' '\n' | sed 's/(.*)//; s/:.*//; s/ //g' | sort -u)
has() { grep -qx "$1" <<<"$depends"; }
has fonts-liberation2 || fail "Depends lacks fonts-liberation2, the window font: $(field Depends)"
game=$out/root/usr/games/quandrela
libraries=0
for needed in $(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  path=$(ldd "$game" | awk -v lib="$needed" '$1 == lib { print $3 }')
  [ -n "$path" ] || fail "$needed, which the game links, is not found"
  # With /lib merged into /usr, the package may know the file under the other name.
  owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "/usr${path#/usr}" 2>/dev/null ||
          dpkg -S "${path#/usr}" 2>/dev/null) || fail "no package owns $path"
  owner=${owner%%:*}
  has "$owner" || fail "Depends lacks $owner, which holds $needed: $(field Depends)"
  libraries=$((libraries + 1))
done
[ "$libraries" -gt 0 ] || fail "the game links no library"
echo "Depends: $(field Depends)"
echo "covers the $libraries libraries the game links and the window font"
