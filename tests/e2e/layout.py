"""The main window as its player knows it: where each control lies, in the window's coordinates,
and what each cell caption looks like and does to the score."""

COLUMNS, ROWS = 8, 5
CELL_WIDTH, CELL_HEIGHT = 30, 17
CLIENT_WIDTH, CLIENT_HEIGHT = 387, 262  # the 395 x 289 frame less its borders and title bar
WINDOW_PLACE = 650, 97


def cell(row, column):
    """Top left corner of the cell label of board row (0 = bottom) and column (0 = left)."""
    return 86 + 28 * column, 134 - 16 * row


def level(row):
    """Top left corner of the level label beside board row."""
    return 18, 134 - 16 * row


LEVEL_HEADING = 18, 54
TITLE_LABEL = 86, 54
SCORE = 226, 54
PAUSE, CONTINUE, EXIT = (98, 182), (146, 182), (206, 182)
SEGMENTS = [(50 + 32 * i, 154) for i in range(7)]
SEGMENT_WIDTH, SEGMENT_HEIGHT = 32, 8
# The seven segments, which a screen reader finds as one meter, the countdown.
COUNTDOWN = SEGMENTS[0]
TEMPLATE = 312, 204

# Every control that a screen reader finds shown once the game has started, with its size, by its
# top left corner.
SIZES = {
    LEVEL_HEADING: (69, 17), TITLE_LABEL: (141, 17), SCORE: (86, 17),
    **{level(r): (69, 17) for r in range(ROWS)},
    **{cell(r, c): (CELL_WIDTH, CELL_HEIGHT) for r in range(ROWS) for c in range(COLUMNS)},
    COUNTDOWN: (SEGMENTS[-1][0] + SEGMENT_WIDTH - COUNTDOWN[0], SEGMENT_HEIGHT),
    (18, 24): (294, 31), (18, 150): (294, 25), (18, 172): (294, 31),
    PAUSE: (40, 17), CONTINUE: (52, 17), EXIT: (27, 17),
}

# The group box and every control shown in it, in the order a sighted player reads the window:
# the group's title, the message, the header row, the board from level 5 down to level 1 with
# each row's level first, the countdown, and Pause, Continue and Exit on their band.
GROUP_BOX = 10, 8
READING_ORDER = [
    GROUP_BOX, (18, 24), LEVEL_HEADING, TITLE_LABEL, SCORE,
    *(place for r in reversed(range(ROWS)) for place in (level(r), *(cell(r, c) for c in range(COLUMNS)))),
    (18, 150), COUNTDOWN, (18, 172), PAUSE, CONTINUE, EXIT,
]

# The thirteen labels that answer a click.
CLICKABLE = {*(cell(0, c) for c in range(COLUMNS)), SCORE, level(0), PAUSE, CONTINUE, EXIT}


def centre(place):
    width, height = SIZES[place]
    return place[0] + width // 2, place[1] + height // 2


def inside_corner(place):
    """The last pixel inside a label's border, clear of its caption and of the labels over it."""
    width, height = SIZES[place]
    return place[0] + width - 3, place[1] + height - 2


# Colours as the screen shows them, (red, green, blue).
BLACK, WHITE = (0, 0, 0), (255, 255, 255)
CREAM = 244, 236, 187
HIGHLIGHT = 23, 17, 253
RED_SEGMENT, SALMON_SEGMENT = (223, 0, 0), (255, 111, 111)
BAR_BAND = 244, 242, 179  # the band that the countdown bar lies on
STRIP = 252, 206, 101  # the message strip: its bands and its buttons
LEVEL_GREEN = 187, 207, 171  # the level column
SCORE_ORANGE = 255, 128, 64
WINDOW_TEXT = BLACK  # the toolkit's text colour for windows, on this desktop

# Background and text colour of each caption a dealt cell can show.
LOOKS = {
    **{caption: (CREAM, BLACK) for caption in
       ("+1", "-1", "+5", "-5", "+10", "-10", "+15", "-15", "+25")},
    "T": ((187, 207, 171), WINDOW_TEXT),
    "P": ((192, 192, 255), WINDOW_TEXT),
    "B": ((255, 255, 128), WINDOW_TEXT),
    "Z": (BLACK, WHITE),
    "End": ((255, 15, 15), WHITE),
}


def scored(score, caption):
    """The score text after a cell with this caption is applied to the score text."""
    if caption == "Z":
        return "0"
    if caption == "End":
        return "End"
    amount = {"T": 500, "P": 100, "B": -200}.get(caption)
    return str(int(score) + (amount if amount is not None else int(caption)))


def black_runs(pixels):
    """The runs of black pixels along a line, as (start, width)."""
    runs = []
    for i, colour in enumerate(pixels):
        if colour != BLACK:
            continue
        if runs and sum(runs[-1]) == i:
            runs[-1][1] += 1
        else:
            runs.append([i, 1])
    return [tuple(run) for run in runs]
