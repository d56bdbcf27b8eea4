"""What the X server shows and takes of a program's window: its title, its place, its pixels, and
real pointer clicks and key presses sent through the XTest extension."""

from Xlib import X, XK, Xatom, Xutil, display, error, protocol
from Xlib.ext import xtest


class Image:
    """The pixels of a window, read with XGetImage."""

    def __init__(self, width, height, data):
        self.width, self.height, self._data = width, height, data

    def pixel(self, x, y):
        """The (red, green, blue) of the pixel at window coordinates x, y."""
        i = (y * self.width + x) * 4
        blue, green, red = self._data[i], self._data[i + 1], self._data[i + 2]
        return red, green, blue

    def pixels(self, left, top, width, height):
        return [self.pixel(x, y) for y in range(top, top + height) for x in range(left, left + width)]

    def __eq__(self, other):
        return (self.width, self.height, self._data) == (other.width, other.height, other._data)


class XServer:
    def __init__(self, display_name):
        self._display = display.Display(display_name)
        if not self._display.has_extension("XTEST"):
            raise RuntimeError("the X server has no XTest extension")
        self._root = self._display.screen().root
        self._atom = self._display.intern_atom

    def close(self):
        self._display.close()

    def window_of(self, pid):
        """The mapped top-level window of the process, or None. Under a window manager that
        frames its clients, that is a client that it lists."""
        return next(iter(self.windows_of(pid)), None)

    def windows_of(self, pid):
        """Every mapped top-level window of the process."""
        managed = self._root.get_full_property(self._atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
        clients = [self._display.create_resource_object("window", w) for w in managed.value] \
            if managed else []
        found = []
        for window in self._root.query_tree().children + clients:
            try:
                owner = window.get_full_property(self._atom("_NET_WM_PID"), Xatom.CARDINAL)
                viewable = window.get_attributes().map_state == X.IsViewable
            except error.BadWindow:  # gone since it was listed
                continue
            if owner and owner.value[0] == pid and viewable and window not in found:
                found.append(window)
        return found

    def focused(self, window):
        """Whether the keyboard's focus is on the window or on a window inside it."""
        at = self._display.get_input_focus().focus
        while hasattr(at, "query_tree"):  # X.NONE and X.PointerRoot are plain numbers
            if at.id == window.id:
                return True
            if at.id == self._root.id:
                return False
            try:
                at = at.query_tree().parent
            except error.BadWindow:  # gone meanwhile
                return False
        return False

    def title(self, window):
        name = window.get_full_property(self._atom("_NET_WM_NAME"), self._atom("UTF8_STRING"))
        return name.value.decode() if name else None

    def geometry(self, window):
        """(left, top, width, height) of the window's inside on the screen."""
        g = window.get_geometry()
        origin = self._root.translate_coords(window, 0, 0)
        return origin.x, origin.y, g.width, g.height

    def image(self, window):
        g = window.get_geometry()
        if g.depth != 24:
            raise RuntimeError(f"expected a 24-bit window, got depth {g.depth}")
        raw = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
        return Image(g.width, g.height, raw.data)

    def click(self, window, x, y, button=1):
        """A real press and release of a pointer button at window coordinates x, y."""
        origin = self._root.translate_coords(window, 0, 0)
        xtest.fake_input(self._display, X.MotionNotify, x=origin.x + x, y=origin.y + y)
        xtest.fake_input(self._display, X.ButtonPress, button)
        xtest.fake_input(self._display, X.ButtonRelease, button)
        self._display.sync()

    def move(self, window, x, y):
        """A real move of the pointer to window coordinates x, y."""
        origin = self._root.translate_coords(window, 0, 0)
        xtest.fake_input(self._display, X.MotionNotify, x=origin.x + x, y=origin.y + y)
        self._display.sync()

    def click_on_screen(self, x, y, button=1):
        """A real press and release of a pointer button at a point of the screen."""
        self.click(self._root, x, y, button)

    def key(self, name, held=()):
        """A real press and release of the key with the keysym name, with other keys held down."""
        self._tap(self._keycode(name), [self._keycode(k) for k in held])

    def type(self, text):
        """Types printable ASCII as a player does, with Shift for the characters it takes."""
        for char in text:
            keysym = ord(char)  # a Latin-1 character's keysym is its code
            code = self._display.keysym_to_keycode(keysym)
            if not 0x20 <= keysym < 0x7F or not code:
                raise ValueError(f"no key for {char!r} on this keyboard")
            shifted = self._display.keycode_to_keysym(code, 0) != keysym
            self._tap(code, [self._keycode("Shift_L")] if shifted else [])

    def _tap(self, code, held):
        for other in held:
            xtest.fake_input(self._display, X.KeyPress, other)
        xtest.fake_input(self._display, X.KeyPress, code)
        xtest.fake_input(self._display, X.KeyRelease, code)
        for other in reversed(held):
            xtest.fake_input(self._display, X.KeyRelease, other)
        self._display.sync()

    def resize(self, window, width, height):
        """Resizes the window as a window manager would on a drag of its frame."""
        window.configure(width=width, height=height)
        self._display.sync()

    def close_window(self, window):
        """The close box of a window frame: a WM_DELETE_WINDOW message, which a window manager
        sends; with none on this server, the test sends it."""
        protocols = self._atom("WM_PROTOCOLS")
        event = protocol.event.ClientMessage(
            window=window, client_type=protocols,
            data=(32, [self._atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self._display.sync()

    # What a window manager does to a window it frames, asked of it as a task bar asks.

    def wm_class(self, window):
        return window.get_wm_class()

    def frame_extents(self, window):
        """(left, right, top, bottom) of the frame round the window's inside."""
        extents = window.get_full_property(self._atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL)
        return tuple(extents.value) if extents else (0, 0, 0, 0)

    def iconic(self, window):
        """Whether the window manager holds the window iconified (ICCCM's WM_STATE)."""
        state = window.get_full_property(self._atom("WM_STATE"), self._atom("WM_STATE"))
        return bool(state) and state.value[0] == Xutil.IconicState

    def iconify(self, window):
        self._ask_window_manager(window, "WM_CHANGE_STATE", [Xutil.IconicState, 0, 0, 0, 0])

    def restore(self, window):
        """Restores and activates the window, as a click on its task bar entry does."""
        self._ask_window_manager(window, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime, 0, 0, 0])

    def _ask_window_manager(self, window, message, data):
        event = protocol.event.ClientMessage(window=window, client_type=self._atom(message),
                                             data=(32, data))
        self._root.send_event(event, event_mask=X.SubstructureRedirectMask |
                              X.SubstructureNotifyMask)
        self._display.sync()

    def _keycode(self, name):
        keysym = XK.string_to_keysym(name)
        code = self._display.keysym_to_keycode(keysym)
        if not keysym or not code:
            raise ValueError(f"no key {name!r} on this keyboard")
        return code
