"""What a screen reader finds of a program on the accessibility bus: its window, every label with
its caption and place, the press action, and the events that announce a changed caption.

Import this module only after the process's environment points at the desktop's session bus.
"""

import time
import warnings
from dataclasses import dataclass

import gi

gi.require_version("Atspi", "2.0")
with warnings.catch_warnings():
    warnings.simplefilter("ignore", ImportWarning)  # gi's importer on this Python
    from gi.repository import Atspi, GLib

Atspi.init()
# A call that the game answers after AT-SPI's default of 800 ms fails, and the announcement it
# was made for would be lost: on a busy machine some fifty captions change in one scroll, each
# asked for its place. Three seconds is as long as the registry waits on a reader for a key.
Atspi.set_timeout(3000, 15000)

NAME_CHANGED = "object:property-change:accessible-name"

# Roles are compared as AT-SPI's values: the words for them, get_role_name() and even the enum's
# nick, change between releases of the accessibility library ("push button", later "button").
Role = Atspi.Role


@dataclass(frozen=True)
class Announcement:
    """A change of name as heard: the role, the name and the place on the screen of its source."""
    role: Role
    name: str
    left: int
    top: int


@dataclass(frozen=True)
class Label:
    """One label as read from the bus; the place is in the window's coordinates."""
    caption: str
    role: Role
    left: int
    top: int
    width: int
    height: int
    showing: bool

    @property
    def place(self):
        return self.left, self.top


class ScreenReader:
    def __init__(self):
        self._watchers = []
        self.announcements = []  # Announcement of every name change heard, in order
        self._unplaced = []  # what was heard from a source that did not say its place in time
        self._listener = None

    def application_of(self, pid):
        """The process's accessible application with its window, or None while it has not
        shown up. (Under GTK's platform theme the process has a second one, GTK's, without.)"""
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                return app
        return None

    @staticmethod
    def window(app):
        return app.get_child_at_index(0)

    @staticmethod
    def window_name(app):
        return ScreenReader.window(app).get_name()

    @staticmethod
    def origin(app):
        """The window's top left corner on the screen, as the toolkit reports it."""
        ext = ScreenReader.window(app).get_extents(Atspi.CoordType.SCREEN)
        return ext.x, ext.y

    def labels(self, app, origin):
        """Every label and group box of the window, in the order of the tree, with its place
        relative to origin, the window's top left corner on the screen."""
        self.take_in_events()
        found = []
        for child in self.accessibles(app):
            ext = child.get_extents(Atspi.CoordType.SCREEN)
            showing = child.get_state_set().contains(Atspi.StateType.SHOWING)
            found.append(Label(
                caption=child.get_name(), role=child.get_role(),
                left=ext.x - origin[0], top=ext.y - origin[1], width=ext.width,
                height=ext.height, showing=showing))
        return found

    @staticmethod
    def name_at(app, x, y):
        """The name of the deepest object at a point of the screen, as a screen reader's review
        of the mouse finds it."""
        found = ScreenReader.window(app)
        while True:
            inner = found.get_accessible_at_point(x, y, Atspi.CoordType.SCREEN)
            if inner is None or inner == found:
                return found.get_name()
            found = inner

    def accessibles(self, app):
        """Every accessible of the window below it, in the order of labels(); not the status bar
        that only holds what the window announces, which is no control."""
        found = []

        def walk(node):
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child.get_role() == Atspi.Role.STATUS_BAR:
                    continue
                found.append(child)
                walk(child)

        walk(self.window(app))
        return found

    @staticmethod
    def action_names(accessible):
        if "Action" not in accessible.get_interfaces():
            return []
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)  # its successor is not bound
            return [accessible.get_action_name(i) for i in range(accessible.get_n_actions())]

    @staticmethod
    def press(accessible):
        """Runs the accessible's press action, as a screen reader's "activate" does."""
        names = [name.lower() for name in ScreenReader.action_names(accessible)]
        if not accessible.do_action(names.index("press")):
            raise AssertionError("the press action was refused")

    def watch(self, *kinds):
        """From now on, keeps each event of these kinds as (kind, the source's name, its detail),
        in a list that fills as take_in_events takes them in."""
        seen = []
        listener = Atspi.EventListener.new(
            lambda event: seen.append((event.type, event.source.get_name(), event.detail1)))
        for kind in kinds:
            listener.register(kind)
        self._watchers.append(listener)
        return seen

    def listen(self):
        """From now on, hears every announced change of an accessible's name."""
        if self._listener is None:
            self._listener = Atspi.EventListener.new(self._heard)
            self._listener.register(NAME_CHANGED)

    @staticmethod
    def take_in_events():
        """Takes in the events that have come, which keep the view of each accessible current,
        as a screen reader's loop does before it reads."""
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def hear(self, until, what, timeout=5):
        """Takes the announcements that arrive until the condition on them holds."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + timeout
        while not until(self.announcements):
            if time.monotonic() > deadline:
                raise AssertionError(f"no announcement of {what} within {timeout} s")
            unplaced, self._unplaced = self._unplaced, []
            for source, name in unplaced:
                self._place(source, name)
            if not context.iteration(False):
                time.sleep(0.005)

    def _heard(self, event):
        # The event carries the new name, so the source is asked only for its place.
        name = event.any_data if isinstance(event.any_data, str) else event.source.get_name()
        self._place(event.source, name)

    def _place(self, source, name):
        """Notes what was heard with its source's place, or keeps it to ask again: a busy game
        may answer late. A source whose game has gone is never placed."""
        try:
            ext = source.get_extents(Atspi.CoordType.SCREEN)
            heard = Announcement(source.get_role(), name, ext.x, ext.y)
        except GLib.Error:
            self._unplaced.append((source, name))
            return
        self.announcements.append(heard)
