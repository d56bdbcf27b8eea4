#!/usr/bin/python3
"""The page's style as it is served: the same rules without comments or spare white space, so that
fewer bytes come before the first frame. shorten_style.py IN OUT"""

import re
import sys


def shorten(style: str) -> str:
    style = re.sub(r"/\*.*?\*/", "", style, flags=re.S)
    style = re.sub(r"\s+", " ", style)
    # Around these, a space never means anything; around an operator in calc() it does.
    return re.sub(r" ?([{};,>]) ?", r"\1", style).strip() + "\n"


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8") as source:
        shortened = shorten(source.read())
    with open(sys.argv[2], "w", encoding="utf-8") as served:
        served.write(shortened)
