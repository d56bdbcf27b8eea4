"""The main window's geometry and colours, read from the game's tables by bench_layout."""

import json
import subprocess
from dataclasses import dataclass


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    w: int
    h: int

    def inner(self):
        """Without the 1-pixel border, which a label shares with its neighbours."""
        return Rect(self.x + 1, self.y + 1, self.w - 2, self.h - 2)

    def union(self, other):
        x, y = min(self.x, other.x), min(self.y, other.y)
        right = max(self.x + self.w, other.x + other.w)
        bottom = max(self.y + self.h, other.y + other.h)
        return Rect(x, y, right - x, bottom - y)

    def intersects(self, x, y, w, h):
        return x < self.x + self.w and self.x < x + w and y < self.y + self.h and self.y < y + h

    def center(self):
        return self.x + self.w // 2, self.y + self.h // 2


def _union(rects):
    result = rects[0]
    for r in rects[1:]:
        result = result.union(r)
    return result


class Layout:
    def __init__(self, data):
        self.client = tuple(data["client"])
        self.columns = data["columns"]
        self.cells = [Rect(*c) for c in data["cells"]]
        self.rows = len(self.cells) // self.columns
        self.bar = Rect(*data["bar"])
        self.bottom_level = Rect(*data["bottomLevel"])
        self.end_colors = {tuple(c) for c in data["endColors"]}
        self.highlight = tuple(data["highlight"])
        self.board = _union(self.cells)
        # Insides only, so that a repaint of a neighbour (the score, the bottom row) is not
        # taken for a repaint of the rows above the bottom one.
        self.bottom_row = _union([self.cell(c, 0).inner() for c in range(self.columns)])
        self.upper_rows = _union([self.cell(c, r).inner()
                                  for c in range(self.columns) for r in range(1, self.rows)])

    def cell(self, column, row):
        return self.cells[row * self.columns + column]

    @staticmethod
    def load(layout_program):
        out = subprocess.run([layout_program], check=True, capture_output=True, text=True).stdout
        return Layout(json.loads(out))
