"""A private desktop for one test run: a virtual X server on a free display and a D-Bus session
whose accessibility bus is switched on, as it is on the desktop of someone using a screen reader.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

# The servers are started as the bench and the packaging tests start theirs; the programs
# started on the desktop end with the test as its servers do (end_with_parent).
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from servers import SCREEN, end_with_parent, start_server, start_xvfb, stop  # noqa: E402,F401

# Variables of the surrounding session that would lead a program elsewhere than this desktop.
FOREIGN_VARIABLES = (
    "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
    "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM", "QT_ACCESSIBILITY",
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "NO_AT_BRIDGE",
)


class Desktop:
    def __init__(self, screen=SCREEN, accessible=True):
        """screen: the virtual screen's width x height x depth. With accessible false, the
        accessibility bus is left for a screen reader to switch on, as it does when it starts."""
        self._processes = []
        self._runtime_dir = tempfile.mkdtemp(prefix="quandrela-e2e-")
        self.display = self.bus_address = None
        try:
            server, self.display = start_xvfb(env=self._server_environment(), screen=screen)
            self._processes.append(server)
            bus, self.bus_address = start_server([
                "dbus-daemon", "--session", "--nofork", "--print-address={fd}",
            ], "the session bus address", env=self._server_environment())
            self._processes.append(bus)
            if accessible:
                self._switch_on_accessibility()
        except BaseException:
            self.close()
            raise

    def environment(self):
        """The environment of a program started on this desktop."""
        env = {k: v for k, v in os.environ.items() if k not in FOREIGN_VARIABLES}
        env.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.bus_address,
                   XDG_RUNTIME_DIR=self._runtime_dir, GSETTINGS_BACKEND="memory")
        return env

    def use_here(self):
        """Points this process's X and accessibility clients at the desktop; call before
        connecting any of them."""
        for name in FOREIGN_VARIABLES:
            os.environ.pop(name, None)
        os.environ.update(self.environment())

    def start(self, argv, env=None, log=subprocess.DEVNULL):
        """Starts a program on this desktop, which stops with the desktop."""
        process = subprocess.Popen(argv, env=env or self.environment(), stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT,
                                   preexec_fn=end_with_parent)
        self._processes.append(process)
        return process

    def start_window_manager(self, timeout=30):
        """Openbox, with its own settings only, framing and focusing the windows as a desktop's
        window manager does; returns once it manages the screen, which on a busy machine may
        take a while."""
        self.start(["openbox", "--config-file", "/etc/xdg/openbox/rc.xml"])
        deadline = time.monotonic() + timeout
        while "window id" not in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.environment(),
                capture_output=True, text=True).stdout:
            if time.monotonic() > deadline:
                raise RuntimeError(f"openbox did not start within {timeout} s")
            time.sleep(0.05)

    def close(self):
        # What was started on the desktop goes first, then the bus (the accessibility bus
        # launcher follows it), then the X server.
        for process in reversed(self._processes):
            stop(process)
        self._processes.clear()
        shutil.rmtree(self._runtime_dir, ignore_errors=True)

    def _server_environment(self):
        env = {k: v for k, v in os.environ.items() if k not in FOREIGN_VARIABLES}
        env["XDG_RUNTIME_DIR"] = self._runtime_dir
        env["GSETTINGS_BACKEND"] = "memory"
        if self.display:
            env["DISPLAY"] = self.display  # the accessibility bus launcher publishes itself there
        return env

    def _switch_on_accessibility(self):
        """What a screen reader does when it starts: it sets the bus's IsEnabled, which starts
        the accessibility bus and tells every toolkit to export its widgets there."""
        subprocess.run([
            "dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
            "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
            "variant:boolean:true",
        ], env=self.environment(), check=True, timeout=10, stdout=subprocess.DEVNULL)

