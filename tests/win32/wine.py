"""The game built for Windows, run under Debian's Wine on a private virtual X server with a window
manager (Wine draws no frame of its own), played through the X server as on the desktop."""

import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import layout  # noqa: E402
from desktop import Desktop  # noqa: E402
from xserver import XServer  # noqa: E402

BUILT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build-windows")
EXE = os.path.join(BUILT, "quandrela.exe")
READER = os.path.join(BUILT, "reader.exe")
ERROR_BOX = os.path.join(BUILT, "error_box.exe")
# A uiautomationcore.dll with the notification that Wine lacks.
NOTIFICATIONS = os.path.join(BUILT, "notifications", "uiautomationcore.dll")
DPI_CHANGE = os.path.join(BUILT, "dpi_change", "uiautomationcore.dll")
TIMEOUT = 20  # seconds for Wine to start a program and show its window, on a busy machine
STATE_INVISIBLE = 0x8000  # MSAA's state of a control that is not shown


class Wine:
    """A Wine prefix of its own on a desktop of its own, made once for a test class: its first
    start sets up the prefix, which takes a while."""

    def __init__(self, screen=None, dpi=None, windows_desktop=None):
        """screen: the virtual screen's width x height x depth; dpi: the screen's density as
        Windows has it, 96 unless told; windows_desktop: width x height of Wine's own virtual
        desktop, where every program of the prefix then runs and, as on Windows and unlike under
        a window manager, a window stays where its program puts it."""
        self.desktop = Desktop(**({"screen": screen} if screen else {}), accessible=False)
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
            settings = []
            if dpi:
                settings.append((r"HKCU\Control Panel\Desktop", "LogPixels", "REG_DWORD", str(dpi)))
            if windows_desktop:
                settings += [(r"HKCU\Software\Wine\Explorer", "Desktop", "REG_SZ", "Default"),
                             (r"HKCU\Software\Wine\Explorer\Desktops", "Default", "REG_SZ",
                              windows_desktop)]
            for key, name, kind, value in settings:
                subprocess.run(["wine", "reg", "add", key, "/v", name, "/t", kind, "/d", value, "/f"],
                               env=self.environment, check=True, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
            if settings:
                subprocess.run(["wineserver", "--wait"], env=self.environment, timeout=60)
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


def locale(name, folder):
    """Variables that give a program the Unix locale name (\"fr_FR.UTF-8\"), compiled into
    folder from Debian's locale data, whatever locales the system has: Wine takes the player's
    interface language from it."""
    language, charset = name.split(".")
    subprocess.run(["localedef", "-i", language, "-f", charset, os.path.join(folder, name)],
                   check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, timeout=60)
    return {"LOCPATH": folder, "LANG": name, "LC_ALL": "", "LANGUAGE": ""}


class Listener:
    """The tests' screen reader, listening for the game's words from another process: it says
    it is there, reads the window once it is up, and writes down each message as it comes."""

    def __init__(self, wine, seconds=60):
        self._lines, self._lock = [], threading.Lock()
        self.process = subprocess.Popen(["wine", READER, "listen", str(seconds)],
                                        env=wine.environment, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            with self._lock:
                self._lines.append(line.rstrip("\r\n"))

    def heard(self):
        with self._lock:
            return list(self._lines)

    def close(self):
        self.process.kill()
        self.process.wait()
        self.process.stdout.close()


class WindowsGame:
    """One run of quandrela.exe, on the board that the seed deals."""

    def __init__(self, wine, seed, scale=1, environment=None, exe=EXE, arguments=()):
        """environment: variables of the program's own beyond Wine's; exe: the game's program,
        the one built unless told; arguments: more on its command line."""
        self._wine, self.x = wine, wine.x
        self.process = wine.desktop.start(["wine", exe, "--seed", str(seed), *arguments],
                                          env=dict(wine.environment, **(environment or {})))
        self.window = self.wait_until(lambda: self.x.window_of(self.process.pid),
                                      "the game's window", timeout=TIMEOUT)
        self.wait_until(lambda: self.image().pixel(int(230 * scale), int(60 * scale)) == (255, 128, 64),
                        "the window drawn")

    def wait_until(self, condition, what, timeout=5):
        return self.wait_for(self.process, condition, what, timeout)

    @staticmethod
    def wait_for(process, condition, what, timeout=5):
        """What condition gives once it holds, while the program runs."""
        deadline = time.monotonic() + timeout
        while not (value := condition()):
            if process.poll() is not None:
                raise AssertionError(f"the program ended ({process.returncode}) before {what}")
            if time.monotonic() > deadline:
                raise AssertionError(f"no {what} within {timeout} s")
            time.sleep(0.05)
        return value

    def image(self):
        return self.x.image(self.window)

    def title(self):
        return self.x.title(self.window)

    def click(self, place):
        """A click at a point of the window, the pointer there a moment before: Wine takes a
        press where it last saw the pointer, which a move sent with it may not have reached."""
        self.x.move(self.window, *place)
        time.sleep(0.1)
        self.x.click(self.window, *place)

    def key(self, name):
        self.x.key(name)

    def read(self, *command):
        """What the tests' screen reader, another process, finds of the window."""
        done = subprocess.run(["wine", READER, *command], env=self._wine.environment,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=TIMEOUT)
        if done.returncode != 0:
            raise AssertionError(f"reader {' '.join(command)}: exit {done.returncode}, {done.stderr}")
        return done.stdout.replace("\r\n", "\n")

    def accessible_tree(self):
        """Every object depth first as (depth, role, state, (left, top, width, height), action,
        name), places on the screen."""
        tree = []
        for line in self.read("tree").splitlines():
            depth, role, state, left, top, width, height, action, name = line.split("\t", 8)
            tree.append((int(depth), int(role), int(state),
                         (int(left), int(top), int(width), int(height)), action, name))
        return tree

    def captions(self):
        """The caption of every control the reader finds shown, by its place in the window."""
        root, *controls = self.accessible_tree()
        left, top = root[3][:2]
        return {(x - left, y - top): name for _, _, state, (x, y, _, _), _, name in controls
                if not state & STATE_INVISIBLE}

    def board(self):
        """The board's captions as rows (0 = bottom) of columns."""
        captions = self.captions()
        return [[captions[layout.cell(r, c)] for c in range(layout.COLUMNS)]
                for r in range(layout.ROWS)]

    def freeze(self):
        """Stops the clock, whichever state Pause is in: Continue, then Pause."""
        self.click(layout.centre(layout.CONTINUE))
        self.click(layout.centre(layout.PAUSE))

    def ended(self, timeout=10):
        """The exit code, once the game has ended."""
        return self.process.wait(timeout=timeout)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
