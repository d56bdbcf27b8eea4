#!/usr/bin/python3
"""The licence of the cut of the window font that the page and Windows carry, as its authors
publish it, from the font package's copyright file: the font's copyright lines and the SIL Open
Font License's own text, after a note of the cut and the new name, as the licence asks.
window_font_licence.py DEBIAN_COPYRIGHT OUT"""
import sys

NOTE = """QuandrelaSans, the font in which Quandrela draws its window, is Liberation Sans cut down to
the letters, digits, space and "+ - _ :" (the page's copy also without the font's hinting
instructions), and renamed, since "Liberation" is a Reserved Font Name. It is released under the
same licence as Liberation Sans:

"""


def font_stanza(copyright_file):
    """The copyright lines and the licence text of the stanza for the font's own files."""
    stanzas = copyright_file.split("\n\n")
    font = next(s for s in stanzas if s.startswith("Files: *\n"))
    holders, licence, field = [], [], None
    for line in font.splitlines():
        if line.startswith("Copyright:"):
            field = holders
            line = line[len("Copyright:"):]
        elif line.startswith("License:"):
            field = licence
            continue  # the licence's short name
        elif not line.startswith(" "):
            field = None
            continue
        if field is not None and line.strip():
            # A continuation line: a lone "." is an empty line.
            field.append("" if line.strip() == "." else line[1:])
    return holders, licence


def main(source, out):
    with open(source, encoding="utf-8") as debian:
        holders, licence = font_stanza(debian.read())
    with open(out, "w", encoding="utf-8", newline="\r\n") as written:
        written.write(NOTE + "\n".join(h.strip() for h in holders) + "\n\n" + "\n".join(licence)
                      + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: window_font_licence.py DEBIAN_COPYRIGHT OUT")
    main(sys.argv[1], sys.argv[2])
