#!/usr/bin/env bash
# Installs the build tree BUILD into a fresh prefix and checks the tree: exactly the listed files,
# references that resolve, metainfo that validates in place. install_tree.sh BUILD MANIFEST
set -euo pipefail
build=$1 manifest=$2
here=$(dirname "$0")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
"$here/same_files.sh" "$prefix" "$manifest" bin
"$here/references_resolve.sh" "$prefix" bin
appstreamcli validate-tree --no-net "$prefix"
