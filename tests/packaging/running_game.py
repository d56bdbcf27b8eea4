"""The game started from a given executable on a virtual X server of its own, up to its first
painted frame, for checks of what the running program shows and loads."""

import contextlib
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from servers import start_xvfb, stop  # noqa: E402

START_TIMEOUT_S = 20


class Game:
    def __init__(self, process, connection, window):
        self.process = process
        self.display = connection
        self.window = window

    def property(self, name):
        found = self.window.get_full_property(self.display.intern_atom(name), X.AnyPropertyType)
        return None if found is None else found.value


def _main_window(connection, title):
    """The viewable top-level window with the given title, or None."""
    for child in connection.screen().root.query_tree().children:
        attributes = child.get_attributes()
        if attributes.map_state == X.IsViewable and child.get_wm_name() == title:
            return child
    return None


def _wait_painted(connection, window, deadline):
    """Until two captures of the window agree: nothing moves before the first click."""
    geometry = window.get_geometry()
    previous = None
    while time.monotonic() < deadline:
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data
        if image == previous:
            return
        previous = image
        time.sleep(0.1)
    raise RuntimeError("the window did not settle")


@contextlib.contextmanager
def running_game(executable, title="Save_"):
    with tempfile.TemporaryDirectory() as workdir:
        server, name = start_xvfb(timeout=START_TIMEOUT_S)
        game = None
        try:
            env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=workdir)
            log = open(os.path.join(workdir, "game.log"), "w+")
            game = subprocess.Popen([executable], env=env, stdout=log, stderr=subprocess.STDOUT)
            connection = display.Display(name)
            deadline = time.monotonic() + START_TIMEOUT_S
            window = None
            while window is None:
                if game.poll() is not None:
                    log.seek(0)
                    raise RuntimeError(f"the game ended with {game.returncode}: {log.read()}")
                if time.monotonic() > deadline:
                    raise RuntimeError(f"no window titled {title!r} appeared")
                time.sleep(0.05)
                window = _main_window(connection, title)
            _wait_painted(connection, window, deadline)
            yield Game(game, connection, window)
            connection.close()
        finally:
            if game is not None:
                game.kill()
                game.wait()
            stop(server)
