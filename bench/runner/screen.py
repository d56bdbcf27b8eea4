"""The bench's eyes and hands at the X server: new windows, every repaint of them (the DAMAGE
extension, one report per drawing request), their pixels, and input through XTest."""

import select
import time
from dataclasses import dataclass

from Xlib import X, XK, display as xdisplay
from Xlib.ext import damage  # noqa: F401  (registers the extension's requests and events)
from Xlib.ext import xtest  # noqa: F401


def now_ns():
    """The monotonic clock, the one the game's timer runs on."""
    return time.monotonic_ns()


@dataclass(frozen=True)
class Repaint:
    t: int  # ns, when the report reached the bench
    window: int
    x: int
    y: int
    w: int
    h: int

    def touches(self, rect):
        return rect.intersects(self.x, self.y, self.w, self.h)


class Screen:
    def __init__(self, display_name):
        self.display_name = display_name
        self.d = xdisplay.Display(display_name)
        for extension in ("DAMAGE", "XTEST"):
            if not self.d.has_extension(extension):
                raise RuntimeError(f"the X server {display_name} lacks {extension}")
        self.d.damage_query_version()  # required before any other DAMAGE request
        # Reports on windows that vanish before they can be watched are of no interest.
        self.d.set_error_handler(lambda error, request: None)
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.flush()
        self._damage_event = self.d.extension_event.DamageNotify
        self._pid_atom = self.d.intern_atom("_NET_WM_PID")
        self.repaints = []
        self.mapped = []  # window ids in the order they were mapped

    # Events ------------------------------------------------------------------------------

    def next_batch(self, deadline_ns):
        """Waits until the server has something to say or the deadline passes, then takes in
        everything it sent; each report is stamped with the moment it arrived."""
        if not self.d.pending_events():
            remaining = (deadline_ns - now_ns()) / 1e9
            if remaining > 0:
                select.select([self.d.fileno()], [], [], remaining)
        t = now_ns()
        batch = []
        for _ in range(self.d.pending_events()):
            event = self.d.next_event()
            if event.type == self._damage_event:
                a = event.area
                repaint = Repaint(t, event.drawable.id, a.x, a.y, a.width, a.height)
                self.repaints.append(repaint)
                batch.append(repaint)
            elif event.type == X.CreateNotify and event.parent == self.root:
                event.window.damage_create(damage.DamageReportRawRectangles)
            elif event.type == X.MapNotify:
                self.mapped.append(event.window.id)
        self.d.flush()
        return batch

    def pump(self, deadline_ns, until=lambda: False, alive=lambda: True):
        """Takes in reports until the deadline or until `until()` holds; False if it never did."""
        while not until():
            if not alive():
                raise ProgramEnded()
            if now_ns() >= deadline_ns:
                return False
            self.next_batch(deadline_ns)
        return True

    def first_repaint(self, window, rect, after_ns, before_ns=None):
        for r in self.repaints:
            if r.window == window and r.t >= after_ns and r.touches(rect):
                if before_ns is None or r.t < before_ns:
                    return r
        return None

    def repaints_of(self, window, after_ns, before_ns):
        return [r for r in self.repaints if r.window == window and after_ns <= r.t < before_ns]

    def forget(self):
        """Drops what was seen so far: before a new program starts, or what is no longer needed."""
        self.repaints = []
        self.mapped = []

    # Windows and pixels ------------------------------------------------------------------

    def window_of(self, pid):
        """The mapped top-level window of a process, or None."""
        for wid in self.mapped:
            window = self.d.create_resource_object("window", wid)
            prop = window.get_full_property(self._pid_atom, X.AnyPropertyType)
            if prop and prop.value and prop.value[0] == pid:
                return wid
        return None

    def origin(self, wid):
        window = self.d.create_resource_object("window", wid)
        pos = self.root.translate_coords(window, 0, 0)
        return pos.x, pos.y

    def image(self, wid, rect):
        window = self.d.create_resource_object("window", wid)
        reply = window.get_image(rect.x, rect.y, rect.w, rect.h, X.ZPixmap, 0xFFFFFFFF)
        return Image(rect, bytes(reply.data))

    # Input -------------------------------------------------------------------------------

    def move_pointer(self, x, y):
        self.d.xtest_fake_input(X.MotionNotify, x=x, y=y)
        self.d.flush()

    def click(self):
        self.d.xtest_fake_input(X.ButtonPress, 1)
        self.d.xtest_fake_input(X.ButtonRelease, 1)
        self.d.flush()

    def press_key(self, keysym_name):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(keysym_name))
        self.d.xtest_fake_input(X.KeyPress, code)
        self.d.xtest_fake_input(X.KeyRelease, code)
        self.d.flush()

    def close(self):
        self.d.close()


class Image:
    """A rect of a window's pixels, 32 bits each (blue, green, red, unused)."""

    def __init__(self, rect, data):
        self.rect = rect
        self.data = data
        self._stride = len(data) // rect.h

    def rgb(self, x, y):
        """The pixel at window position (x, y)."""
        at = (y - self.rect.y) * self._stride + 4 * (x - self.rect.x)
        return self.data[at + 2], self.data[at + 1], self.data[at]


class ProgramEnded(Exception):
    """The measured program exited while it was being watched."""
