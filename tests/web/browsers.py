"""The game's page in a browser on a private desktop, as a screen reader finds it on the
accessibility bus (AT-SPI): the site served on the loopback, the browser started on it, and the
page's document, window, buttons and live region.

Use it only after the process's environment points at the desktop's session bus."""

import functools
import http.server
import os
import shutil
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from screenreader import Atspi, GLib  # noqa: E402

SITE = os.environ.get("QUANDRELA_SITE", os.path.join(HERE, "..", "..", "build-web", "site"))
TIMEOUT = 30  # seconds for a browser to show the page on the bus
FRAME_LEFT, FRAME_TOP = 4, 23  # the drawn frame around the client area
OUTER_WIDTH = 395  # the window's width with its frame
# The browser's window: a page that shows the game's window at twice its size, a whole number of
# device pixels a pixel, which the page chooses within a tenth of the room.
WINDOW = (860, 780)

# First runs of Firefox open pages and dialogs of their own; none of them here.
FIREFOX_PREFERENCES = """
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.firstRunURL", "");
user_pref("startup.homepage_welcome_url", "");
user_pref("startup.homepage_welcome_url.additional", "");
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
"""


def pause(seconds):
    """Waits while the accessibility library takes in the events that keep its view current."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)


def browser_command(name, profile, url, kiosk=False):
    """The browser's command line; kiosk: full screen, with none of the browser's own bars."""
    if name == "chromium":
        return ["chromium", "--no-sandbox", "--force-renderer-accessibility", "--no-first-run",
                "--no-default-browser-check", "--disable-dev-shm-usage",
                f"--window-size={WINDOW[0]},{WINDOW[1]}", *(["--kiosk"] if kiosk else []),
                f"--user-data-dir={profile}", url], {}
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        prefs.write(FIREFOX_PREFERENCES)
    return ["firefox-esr", "--no-remote", "--new-instance", "--width", str(WINDOW[0]), "--height",
            str(WINDOW[1]), *(["--kiosk"] if kiosk else []), "--profile", profile, url], \
        {"GNOME_ACCESSIBILITY": "1"}


class Site:
    """The site served on the loopback while a test runs."""

    def __init__(self):
        handler = functools.partial(_QuietHandler, directory=SITE)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Page:
    """The browser's page on the bus: its document, its window and the controls in it."""

    def __init__(self, desktop, name, url, typed_by=None, kiosk=False):
        """The browser started on the page, in a fresh profile, in kiosk mode where asked; or,
        with typed_by, an XServer, started on a blank page, where the player types the page's
        address, as into a browser already open."""
        self._profile = tempfile.mkdtemp(prefix=f"quandrela-{name}-")
        argv, env = browser_command(name, self._profile, "about:blank" if typed_by else url, kiosk)
        self.process = desktop.start(argv, env=dict(desktop.environment(), **env))
        deadline = time.monotonic() + TIMEOUT
        if typed_by:
            while not self._active_frame():
                if time.monotonic() > deadline:
                    raise AssertionError(f"{name} showed no active window on the bus")
                pause(0.3)
            self._type_address(typed_by, url, name, deadline)
        self.window = None
        while self.window is None:
            if time.monotonic() > deadline:
                raise AssertionError(f"{name} showed no page with the game's window on the bus")
            pause(0.3)
            self.document = self._document()
            if self.document is not None:
                self.window = self._find(self.document, lambda a: a.get_role() == Atspi.Role.EMBEDDED
                                         and a.get_name() == "Save_" and a.get_child_count() > 0)
        # The browser's window may still be taking its size, and the page centring the game in it.
        place = None
        while place != (place := self.client_origin()):
            pause(0.5)

    def _application(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def _active_frame(self):
        app = self._application()
        return app is not None and any(
            (frame := app.get_child_at_index(i)) is not None
            and frame.get_state_set().contains(Atspi.StateType.ACTIVE)
            for i in range(app.get_child_count()))

    def _type_address(self, xserver, url, name, deadline):
        """Types the address into the browser's address bar and goes there, as a player does:
        once the bar has the focus, and again if it does not come to hold the address, as a key
        may reach the browser before its bar has the focus."""
        while True:
            if time.monotonic() > deadline:
                raise AssertionError(f"{name} took no address in its address bar")
            xserver.key("l", held=("Control_L",))
            pause(0.3)
            bar = self._address_bar()
            if bar is None:
                continue
            xserver.type(url)
            typed = time.monotonic() + 5
            while self._text(bar) != url and time.monotonic() < typed:
                pause(0.1)
            if self._text(bar) == url:
                xserver.key("Return")
                return

    def _address_bar(self):
        """The text field of the browser's own, outside any page, that has the focus. Not the
        page's search of the bus: a blank page's document may itself be a focused text."""
        def focused_in(node):
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child is None or child.get_role() == Atspi.Role.DOCUMENT_WEB:
                    continue
                states = child.get_state_set()
                if states.contains(Atspi.StateType.FOCUSED) and states.contains(Atspi.StateType.EDITABLE):
                    return child
                if (found := focused_in(child)) is not None:
                    return found
            return None
        app = self._application()
        return None if app is None else focused_in(app)

    def _document(self):
        app = self._application()
        if app is None:
            return None
        app.clear_cache()  # what was read of the page while it loaded
        return self._find(app, lambda a: a.get_role() == Atspi.Role.DOCUMENT_WEB
                          and a.get_child_count() > 0)

    def _find(self, node, test):
        for child in self.walk(node):
            if test(child):
                return child
        return None

    @staticmethod
    def walk(node):
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is None:
                continue
            yield child
            yield from Page.walk(child)

    def client_origin(self):
        ext = self.window.get_extents(Atspi.CoordType.SCREEN)
        return ext.x + FRAME_LEFT * self.scale(), ext.y + FRAME_TOP * self.scale()

    def scale(self):
        """Screen pixels a pixel of the window: the page shows it as large as the browser's
        window holds it, a whole number of times in a browser's window of this size."""
        return self.window.get_extents(Atspi.CoordType.SCREEN).width // OUTER_WIDTH

    def _placed(self, accessible):
        """An accessible's place and size in pixels of the client area."""
        x0, y0 = self.client_origin()
        k = self.scale()
        ext = accessible.get_extents(Atspi.CoordType.SCREEN)
        return ((ext.x - x0) // k, (ext.y - y0) // k), (ext.width // k, ext.height // k)

    def buttons(self):
        """Each button of the window but its close box, by its place in the client area."""
        found = {}
        for a in self.walk(self.window):
            if a.get_role() == Atspi.Role.PUSH_BUTTON and a.get_name() != "Close":
                place, size = self._placed(a)
                found[place] = (a, size)
        return found

    def reading_order(self):
        """The places of the window's controls in the order of the tree, each once: a text's
        words are an accessible of their own at their control's place."""
        places = []
        for a in self.walk(self.window):
            place, size = self._placed(a)
            if size[0] > 0 and place not in places and a.get_name() != "Close":
                places.append(place)
        return places

    def captions(self):
        """What a screen reader reads of each control of the window, by its place."""
        found = {}
        for a in self.walk(self.window):
            place, size = self._placed(a)
            if size[0] > 0 and place not in found and (caption := self.caption(a).strip()):
                found[place] = caption
        return found

    def click(self, point, xserver, button=1):
        """A real click of a mouse button at a point of the client area."""
        x0, y0 = self.client_origin()
        k = self.scale()
        xserver.click_on_screen(x0 + k * point[0] + k // 2, y0 + k * point[1] + k // 2, button)

    def heard(self):
        """The live region's words: the text of the accessible that the page marks live."""
        for a in self.walk(self.document):
            if dict(a.get_attributes() or {}).get("live") == "polite":
                leaves = [c for c in self.walk(a) if c.get_child_count() == 0]
                return " ".join(self.caption(c) for c in leaves).strip()
        return ""

    @staticmethod
    def caption(accessible):
        """What a screen reader reads of it: its name, or for a text its words."""
        return accessible.get_name() or Page._text(accessible)

    @staticmethod
    def _text(accessible):
        if "Text" not in accessible.get_interfaces():
            return ""
        # Through the Text interface by name: later libraries give Accessible a get_text of its own.
        length = Atspi.Text.get_character_count(accessible)
        return Atspi.Text.get_text(accessible, 0, length).replace("\ufffc", "")

    def press(self, place):
        """Presses the button at a place of the client area by its action, as a screen reader
        does. The browser may make a control's accessible again as the page changes it, so the
        button is found afresh, once it offers its action."""
        def pressed():
            self.document.clear_cache()
            button = self.buttons().get(place, (None,))[0]
            return button is not None and button.get_n_actions() > 0 and button.do_action(0)
        self.wait_until(pressed, f"button at {place} to press")

    def wait_until(self, condition, what, timeout=10):
        deadline = time.monotonic() + timeout
        while self.document.clear_cache() or not condition():
            if time.monotonic() > deadline:
                raise AssertionError(f"no {what} within {timeout} s")
            pause(0.1)

    def close(self):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self._profile, ignore_errors=True)
