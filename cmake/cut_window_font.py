#!/usr/bin/python3
"""Cuts the window font down to the characters the game can draw, for the front ends that carry
it: cut_window_font.py SOURCE.ttf OUT.woff2|OUT.ttf

The game's captions, its title and the numbers it shows are letters and digits, spaces and
"+ - _ :". The page's cut (WOFF2) leaves out the font's hinting
instructions, three fifths of its weight: the browsers draw the window's text without them,
pixel for pixel as with them. Windows' cut (TrueType) keeps them, since GDI draws by them. The
font's licence reserves its name for the font as it was made, so the cut takes a name of its
own."""
import string
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

NAME = "QuandrelaSans"
CHARACTERS = string.ascii_letters + string.digits + " +-_:"


def main(source, out):
    web = out.endswith(".woff2")
    font = TTFont(source, recalcTimestamp=False)  # the same bytes at every build
    options = subset.Options()
    options.flavor = "woff2" if web else None
    options.drop_tables += ["FFTM"]  # the font editor's timestamps
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]  # copyright, names, version, licence
    options.hinting = not web
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in CHARACTERS])
    subsetter.subset(font)
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 4):
            names.setName(NAME, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (3, 6):
            names.setName(NAME + "-Regular", record.nameID, record.platformID, record.platEncID,
                          record.langID)
    font.flavor = options.flavor
    font.save(out)


if __name__ == "__main__":
    if len(sys.argv) != 3 or not sys.argv[2].endswith((".woff2", ".ttf")):
        sys.exit("usage: cut_window_font.py SOURCE.ttf OUT.woff2|OUT.ttf")
    main(sys.argv[1], sys.argv[2])
