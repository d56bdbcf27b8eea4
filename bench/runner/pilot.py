"""Keeps the game alive while it is measured: an "End" cell applied to the score ends the
program, so the bench reads the board from the screen and never lets one be applied. A cell
reaches the bottom of its column one row per turn, so the rows above tell what is coming."""

DEFAULT_COLUMN = 3  # StaticText10's column


class Pilot:
    def __init__(self, layout):
        self.layout = layout
        self.is_end = None  # [column][row]
        self.chosen = None
        self._next_step = +1

    def read(self, image):
        """Takes the board from a picture of it, right after it was painted in full: every cell
        then shows its code's colours, except the chosen bottom cell, which was applied already
        (so it is no "End") and shows the highlight."""
        layout = self.layout
        self.is_end = [[self._colour(image, layout.cell(c, r)) in layout.end_colors
                        for r in range(layout.rows)] for c in range(layout.columns)]
        for c in range(layout.columns):
            if self._colour(image, layout.cell(c, 0)) == layout.highlight:
                self.chosen = c

    @staticmethod
    def _colour(image, cell):
        return image.rgb(cell.x + 3, cell.y + cell.h - 3)  # inside the border, below the text

    def first_column(self):
        """A column whose bottom cell may be applied now, clear of "End" as far up as can be
        seen, the default one if it is."""
        columns = [DEFAULT_COLUMN] + [c for c in range(self.layout.columns) if c != DEFAULT_COLUMN]
        clear = [c for c in columns if not any(self.is_end[c])]
        column = clear[0] if clear else next(c for c in columns if not self.is_end[c][0])
        self.chosen = column
        return column

    def step(self, before_scroll, wanted):
        """The arrow key to press now ("Left", "Right") or None. A step lands on a bottom cell
        that is no "End"; before a scroll, the chosen column must also not be about to receive
        one. `wanted`: a key is to be pressed if it can be done safely."""
        columns = self.layout.columns
        must_move = before_scroll and self.is_end[self.chosen][1]
        if not wanted and not must_move:
            return None
        for step in (self._next_step, -self._next_step):
            to = (self.chosen + step) % columns
            if self.is_end[to][0] or (before_scroll and self.is_end[to][1]):
                continue
            self.chosen = to
            self._next_step = -step  # back and forth, to stay near the columns already read
            return "Right" if step > 0 else "Left"
        return None
