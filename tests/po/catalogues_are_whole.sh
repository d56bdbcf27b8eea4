#!/usr/bin/env bash
# The template holds every text the code marks for translation and no other, and every
# language's catalogue translates every text of the template: tests/po/catalogues_are_whole.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
fresh=$(mktemp --suffix=.pot)
trap 'rm -f "$fresh"' EXIT
po/make-template "$fresh"
# Each holds the other's texts: the same texts.
msgcmp --use-untranslated "$fresh" po/quandrela.pot
msgcmp --use-untranslated po/quandrela.pot "$fresh"
while read -r language; do
  case $language in '' | '#'*) continue ;; esac
  msgfmt --check -o /dev/null "po/$language.po"
  msgcmp "po/$language.po" po/quandrela.pot
done < po/LINGUAS
