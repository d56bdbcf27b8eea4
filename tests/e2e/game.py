"""One run of the built game, launched as a user launches it, played through the X server and
read back from the X server and the accessibility bus only."""

import collections
import os
import subprocess
import tempfile
import time

import layout
from desktop import end_with_parent

BINARY = os.environ.get("QUANDRELA_GAME") or os.path.join(
    os.path.dirname(__file__), "..", "..", "build", "quandrela")

KEY_TIMEOUT = 5  # seconds for a reaction to input to show


class Game:
    def __init__(self, desktop, xserver, reader, environment=None):
        """environment: variables set for the game beyond the desktop's. Without an X server
        (a game on a Wayland compositor) the game is seen through the accessibility bus only."""
        self._x, self._reader = xserver, reader
        self._log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([BINARY], env={**desktop.environment(), **(environment or {})},
                                        stdin=subprocess.DEVNULL, stdout=self._log,
                                        stderr=subprocess.STDOUT, preexec_fn=end_with_parent)
        try:
            if xserver:
                self.window = self.wait_until(lambda: xserver.window_of(self.process.pid),
                                              "the game's window on the screen", timeout=15)
            self.app = self.wait_until(lambda: reader.application_of(self.process.pid),
                                       "the game on the accessibility bus", timeout=15)
            if xserver:
                scale = float((environment or {}).get("QT_SCALE_FACTOR", 1))
                painted = [int(scale * (place + offset)) for place, offset in zip(layout.SCORE, (3, 14))]
                self.wait_until(lambda: self.image().pixel(*painted) == layout.SCORE_ORANGE,
                                "the window painted")
        except BaseException:
            self.close()
            raise

    # What the X server shows.

    def title(self):
        return self._x.title(self.window)

    def geometry(self):
        return self._x.geometry(self.window)

    def image(self):
        return self._x.image(self.window)

    # What a screen reader finds.

    def labels(self):
        return self._reader.labels(self.app, self.origin())

    def origin(self):
        """The top left corner of the window's inside on the screen, as the X server has it or,
        without one, as the accessibility bus does."""
        return self.geometry()[:2] if self._x else self._reader.origin(self.app)

    def label(self, place):
        """The showing label whose top left corner is at place."""
        found = [l for l in self.labels() if l.place == place and l.showing]
        if len(found) != 1:
            raise AssertionError(f"{len(found)} showing labels at {place}")
        return found[0]

    def captions(self):
        """Caption of every showing label, by the place of its top left corner."""
        return {l.place: l.caption for l in self.labels() if l.showing}

    def board(self, captions=None):
        """The board's captions as rows (0 = bottom) of columns."""
        captions = captions or self.captions()
        return [[captions[layout.cell(r, c)] for c in range(layout.COLUMNS)]
                for r in range(layout.ROWS)]

    def levels(self, captions=None):
        captions = captions or self.captions()
        return [captions[layout.level(r)] for r in range(layout.ROWS)]

    def score(self):
        return self.label(layout.SCORE).caption

    def caption_reader(self, place):
        """A quick way to read one label's caption again and again."""
        accessible = self.accessible_at(place)
        return accessible.get_name

    def accessible_at(self, place):
        for accessible, label in zip(self._reader.accessibles(self.app), self.labels()):
            if label.place == place and label.showing:
                return accessible
        raise AssertionError(f"no accessible at {place}")

    # Input through the X server.

    def click(self, place):
        """Clicks the middle of the control whose top left corner is at place."""
        self.click_at(*layout.centre(place))

    def click_at(self, x, y):
        self._x.click(self.window, x, y)

    def key(self, name, held=()):
        self._x.key(name, held)

    def freeze(self):
        """Stops the clock, whichever state Pause is in: Continue, then Pause."""
        self.click(layout.CONTINUE)
        self.click(layout.PAUSE)

    def settle(self):
        """Returns once the game has handled all input sent so far: a letter key puts its code
        into the title, and the game handles input in order. The letters do nothing else."""
        for name, code in (("a", "65"), ("b", "66")):
            if self.title() != code:
                self.key(name)
                self.wait_until(lambda: self.title() == code, f"the title {code}")
                time.sleep(0.05)  # for the repaints that the handled input asked for
                return

    # Waiting and ending.

    def wait_until(self, condition, what, timeout=KEY_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if self.process.poll() is not None:
                raise AssertionError(f"the game ended ({self.process.returncode}) while waiting "
                                     f"for {what}; its output: {self.output()}")
            if time.monotonic() > deadline:
                raise AssertionError(f"no {what} within {timeout} s")
            time.sleep(0.02)

    def exit_after(self, action, limit=1.0):
        """Does the action and returns the exit code and the seconds until the process was gone;
        fails if it has not ended within the limit."""
        action()
        start = time.monotonic()
        try:
            code = self.process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the game still runs {limit} s after the action") from None
        return code, time.monotonic() - start

    def output(self):
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._log.close()


# Looks of the window, read from its pixels.

def distance(a, b):
    return max(abs(x - y) for x, y in zip(a, b))


def caption_look(image, box, farthest=distance):
    """(background, text colour) of the caption in the box (left, top, width, height): its
    commonest colour, and the colour farthest from that."""
    inside = image.pixels(*box)
    background = collections.Counter(inside).most_common(1)[0][0]
    text = max(inside, key=lambda p: farthest(p, background))
    return background, text


def cell_inside(place):
    """The box (left, top, width, height) inside the border of the cell at place, clear of the
    neighbours that overlap it."""
    left, top = place
    return left + 1, top + 1, layout.CELL_WIDTH - 3, layout.CELL_HEIGHT - 2


def cell_look(image, place):
    """(background, text colour) of the cell at place."""
    return caption_look(image, cell_inside(place))


def contrast(a, b):
    """The contrast ratio of two colours, from their relative luminance as WCAG defines it."""
    def luminance(colour):
        r, g, b = (c / 255 / 12.92 if c / 255 <= 0.03928 else ((c / 255 + 0.055) / 1.055) ** 2.4
                   for c in colour)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def caption_contrast(image, box):
    """The contrast of the caption in the box, as drawn: its text against its background."""
    background, text = caption_look(image, box, farthest=contrast)
    return contrast(text, background)


def highlighted_columns(image):
    return [c for c in range(layout.COLUMNS)
            if cell_look(image, layout.cell(0, c))[0] == layout.HIGHLIGHT]


def segments_showing(image):
    """For each countdown segment from the left, whether it is drawn; where it is not, the band
    that it lies on shows."""
    showing = []
    for i, (x, y) in enumerate(layout.SEGMENTS):
        colour = image.pixel(x + layout.SEGMENT_WIDTH // 2, y + layout.SEGMENT_HEIGHT // 2)
        drawn = layout.RED_SEGMENT if i == 0 else layout.SALMON_SEGMENT
        if colour not in (drawn, layout.BAR_BAND):
            raise AssertionError(f"segment {i} shows {colour}")
        showing.append(colour == drawn)
    return showing
