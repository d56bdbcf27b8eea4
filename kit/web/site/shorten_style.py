#!/usr/bin/python3
"""The page's style as it is served: the same rules without comments or spare white space, so that
fewer bytes come before the first frame. shorten_style.py IN OUT"""

import re
import sys


def shorten(style: str) -> str:
    style = re.sub(r"/\*.*?\*/", "", style, flags=re.S)
    style = re.sub(r"\s+", " ", style)
    # Around these, and after a colon, a space never means anything here; around an operator in
    # calc() it does.
    style = re.sub(r" ?([{};,>]) ?", r"\1", style).replace(": ", ":")
    return style.strip() + "\n"


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8") as source:
        shortened = shorten(source.read())
    with open(sys.argv[2], "w", encoding="utf-8") as served:
        served.write(shortened)
