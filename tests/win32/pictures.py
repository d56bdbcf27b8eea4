"""The desktop's pictures of the window (tests/qt/fixtures), and how a picture of the game on
Windows is held against one: every pixel off the captions' glyphs the same; each caption's glyphs
by where their ink lies. Liberation Sans asks for no smoothing below 18 pixels (its gasp table),
and Windows obeys, where the desktop's FreeType smooths its edges: the same glyphs, their edge
pixels otherwise."""

import collections
import os
import struct
import zlib

import layout

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "qt", "fixtures")
# Pixels that a caption's ink may lie off the desktop's, each way: Windows advances each glyph by
# its hinted width in whole pixels, FreeType by its design's, so that the eight letters of
# "Continue" come out two pixels narrower.
INK_SHIFT = 2
# Where the captions' glyphs lie: every label but the countdown's segments, which have no caption,
# inside its border; and the group box's title on its top line.
GLYPH_BOXES = [(x + 1, y + 1, w - 2, h - 2) for (x, y), (w, h) in layout.SIZES.items()
               if (x, y) not in layout.SEGMENTS] + [(layout.GROUP_BOX[0] + 6, layout.GROUP_BOX[1], 66, 14)]


class Picture:
    """A picture of the client area as rows of (red, green, blue)."""

    def __init__(self, width, height, pixel):
        self.width, self.height, self.pixel = width, height, pixel

    @classmethod
    def of_image(cls, image):
        return cls(image.width, image.height, image.pixel)

    def scaled(self, k):
        """The picture k times as large, each pixel a square of k by k."""
        return Picture(self.width * k, self.height * k, lambda x, y: self.pixel(x // k, y // k))

    @classmethod
    def fixture(cls, name):
        """A desktop's picture: an 8-bit RGB PNG, as Qt writes it."""
        with open(os.path.join(FIXTURES, f"{name}.png"), "rb") as f:
            data = f.read()
        width, height, depth, kind = struct.unpack(">IIBB", data[16:26])
        if (depth, kind) != (8, 2):
            raise ValueError(f"{name}.png is not 8-bit RGB")
        chunks, at = [], 8
        while at < len(data):
            length, tag = struct.unpack(">I4s", data[at:at + 8])
            if tag == b"IDAT":
                chunks.append(data[at + 8:at + 8 + length])
            at += 12 + length
        raw, stride, rows, previous = zlib.decompress(b"".join(chunks)), width * 3, [], bytes(width * 3)
        for y in range(height):
            kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            for i in range(stride):
                left = line[i - 3] if i >= 3 else 0
                up, corner = previous[i], previous[i - 3] if i >= 3 else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 0xFF
                elif kind == 2:
                    line[i] = (line[i] + up) & 0xFF
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
            rows.append(bytes(line))
            previous = line
        return cls(width, height, lambda x, y: tuple(rows[y][x * 3:x * 3 + 3]))


def _in_boxes(x, y, boxes):
    return any(bx <= x < bx + bw and by <= y < by + bh for bx, by, bw, bh in boxes)


def _ink(picture, box):
    """The bounds (left, top, right, bottom) of what differs from the box's background, its
    commonest colour, or None for a box without a caption."""
    x0, y0, w, h = box
    background = collections.Counter(picture.pixel(x, y) for y in range(y0, y0 + h)
                                     for x in range(x0, x0 + w)).most_common(1)[0][0]
    inked = [(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)
             if picture.pixel(x, y) != background]
    if not inked:
        return None
    xs, ys = [x for x, _ in inked], [y for _, y in inked]
    return min(xs), min(ys), max(xs), max(ys)


def differences(shot, desktop, left_out=(), scale=1):
    """What keeps shot from being the desktop's picture, as a list of findings (none: the same),
    leaving out the boxes given (the countdown, which runs in real time); at a scale, against the
    desktop's picture that many times as large."""
    if scale != 1:
        desktop = desktop.scaled(scale)
    scaled = [tuple(v * scale for v in box) for box in GLYPH_BOXES]
    left_out = [tuple(v * scale for v in box) for box in left_out]
    if (shot.width, shot.height) != (desktop.width, desktop.height):
        return [f"client area {shot.width} x {shot.height}, not {desktop.width} x {desktop.height}"]
    found = []
    off = [(x, y) for y in range(shot.height) for x in range(shot.width)
           if not _in_boxes(x, y, scaled) and not _in_boxes(x, y, left_out)
           and shot.pixel(x, y) != desktop.pixel(x, y)]
    if off:
        found.append(f"{len(off)} pixels off the captions differ, the first at {off[0]}: "
                     f"{shot.pixel(*off[0])}, not {desktop.pixel(*off[0])}")
    for box in scaled:
        if _in_boxes(box[0], box[1], left_out):
            continue
        mine, theirs = _ink(shot, box), _ink(desktop, box)
        if (mine is None) != (theirs is None) or (
                mine and any(abs(a - b) > INK_SHIFT * scale for a, b in zip(mine, theirs))):
            found.append(f"the caption in {box} has its ink at {mine}, not {theirs}")
    return found
