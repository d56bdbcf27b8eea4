"""The game built for Windows, run under Debian's Wine on a private virtual X server with a window
manager (Wine draws no frame of its own), played through the X server as on the desktop."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Desktop  # noqa: E402
from xserver import XServer  # noqa: E402

EXE = os.environ.get("QUANDRELA_EXE") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "build-windows", "quandrela.exe")
TIMEOUT = 20  # seconds for Wine to start a program and show its window, on a busy machine


class Wine:
    """A Wine prefix of its own on a desktop of its own, made once for a test class: its first
    start sets up the prefix, which takes a while."""

    def __init__(self):
        self.desktop = Desktop(accessible=False)
        self._prefix = tempfile.mkdtemp(prefix="quandrela-wine-")
        try:
            self.desktop.start_window_manager()
            self.x = XServer(self.desktop.display)
            # No Mono or Gecko to offer to install: the game needs neither.
            self.environment = dict(self.desktop.environment(), WINEPREFIX=self._prefix,
                                    WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
            subprocess.run(["wineboot", "--init"], env=self.environment, check=True,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=120)
        except BaseException:
            self.close()
            raise

    def close(self):
        subprocess.run(["wineserver", "--kill"], env=getattr(self, "environment", None),
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        if hasattr(self, "x"):
            self.x.close()
        self.desktop.close()
        shutil.rmtree(self._prefix, ignore_errors=True)


class WindowsGame:
    """One run of quandrela.exe, on the board that the seed deals."""

    def __init__(self, wine, seed):
        self._wine, self.x = wine, wine.x
        self.process = wine.desktop.start(["wine", EXE, "--seed", str(seed)], env=wine.environment)
        self.window = self.wait_until(lambda: self.x.window_of(self.process.pid),
                                      "the game's window", timeout=TIMEOUT)
        self.wait_until(lambda: self.image().pixel(230, 60) == (255, 128, 64), "the window drawn")

    def wait_until(self, condition, what, timeout=5):
        deadline = time.monotonic() + timeout
        while not (value := condition()):
            if self.process.poll() is not None:
                raise AssertionError(f"the game ended ({self.process.returncode}) before {what}")
            if time.monotonic() > deadline:
                raise AssertionError(f"no {what} within {timeout} s")
            time.sleep(0.05)
        return value

    def image(self):
        return self.x.image(self.window)

    def title(self):
        return self.x.title(self.window)

    def click(self, place):
        self.x.click(self.window, *place)

    def key(self, name):
        self.x.key(name)

    def ended(self, timeout=10):
        """The exit code, once the game has ended."""
        return self.process.wait(timeout=timeout)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
