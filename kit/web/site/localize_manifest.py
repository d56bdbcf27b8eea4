"""Writes the site's manifest from its template, with its name and description in each language
whose catalogue translates them: localize_manifest.py TEMPLATE OUT LANG=CATALOGUE...
(each catalogue compiled, a .mo file; LANG as gettext names it, pt_BR)."""
import gettext
import json
import pathlib
import sys

LOCALIZED = ('name', 'short_name', 'description')


def main(template, out, *catalogues):
    manifest = json.loads(pathlib.Path(template).read_text(encoding='utf-8'))
    languages = {}
    for language, catalogue in (pair.split('=', 1) for pair in catalogues):
        with open(catalogue, 'rb') as file:
            languages[language.replace('_', '-')] = gettext.GNUTranslations(file)
    for member in LOCALIZED:
        english = manifest[member]
        variants = {}
        for language, words in languages.items():
            if (said := words.gettext(english)) != english:
                variants[language] = said
        if variants:
            manifest[member + '_localized'] = dict(sorted(variants.items()))
    pathlib.Path(out).write_text(json.dumps(manifest, ensure_ascii=False, indent=2) + '\n',
                                 encoding='utf-8')


if __name__ == '__main__':
    main(*sys.argv[1:])
