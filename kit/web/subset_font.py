#!/usr/bin/python3
"""Cuts the window font down to the characters the game can draw, as WOFF2:
subset_font.py SOURCE.ttf OUT.woff2

The game's captions are printable ASCII. The font's hinting instructions, three fifths of its
weight, go too: the browsers draw the window's text without them, pixel for pixel as with them.
The font's licence reserves its name for the font as it was made, so the cut-down font takes a
name of its own."""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

NAME = "QuandrelaSans"


def main(source, out):
    font = TTFont(source)
    options = subset.Options()
    options.flavor = "woff2"
    options.drop_tables += ["FFTM"]  # the font editor's timestamps
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]  # copyright, names, version, licence
    options.hinting = False  # Chromium and Firefox ESR draw the window the same without it
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=range(0x20, 0x7F))
    subsetter.subset(font)
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 4):
            names.setName(NAME, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (3, 6):
            names.setName(NAME + "-Regular", record.nameID, record.platformID, record.platEncID,
                          record.langID)
    font.flavor = "woff2"
    font.save(out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: subset_font.py SOURCE.ttf OUT.woff2")
    main(sys.argv[1], sys.argv[2])
