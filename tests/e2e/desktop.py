"""A private desktop for one test run: a virtual X server on a free display and a D-Bus session
whose accessibility bus is switched on, as it is on the desktop of someone using a screen reader.
"""

import ctypes
import os
import select
import signal
import shutil
import subprocess
import tempfile

# Variables of the surrounding session that would lead a program elsewhere than this desktop.
FOREIGN_VARIABLES = (
    "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
    "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM", "QT_ACCESSIBILITY",
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "NO_AT_BRIDGE",
)

SCREEN = "1280x1024x24"


def end_with_parent():
    """For a child process: ends it when the test process ends, however that happens."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class Desktop:
    def __init__(self):
        self._processes = []
        self._runtime_dir = tempfile.mkdtemp(prefix="quandrela-e2e-")
        self.display = self.bus_address = None
        try:
            self.display = ":" + self._start([
                "Xvfb", "-displayfd", "{fd}", "-screen", "0", SCREEN, "-nolisten", "tcp",
            ], "the X server's display number")
            self.bus_address = self._start([
                "dbus-daemon", "--session", "--nofork", "--print-address={fd}",
            ], "the session bus address")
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

    def close(self):
        # The bus goes first: the accessibility bus launcher follows it, then the X server.
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._processes.clear()
        shutil.rmtree(self._runtime_dir, ignore_errors=True)

    def _start(self, argv, what):
        """Starts a server that reports its address on a pipe, and returns that address."""
        read_end, write_end = os.pipe()
        try:
            argv = [a.replace("{fd}", str(write_end)) for a in argv]
            process = subprocess.Popen(argv, pass_fds=(write_end,), env=self._server_environment(),
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, preexec_fn=end_with_parent)
            self._processes.append(process)
            os.close(write_end)
            write_end = None
            return _read_line(read_end, what, process)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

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


def _read_line(fd, what, process, timeout=10):
    data = b""
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], timeout)
        chunk = os.read(fd, 4096) if ready else b""
        if not chunk:
            raise RuntimeError(f"no {what} from {process.args[0]} (exit code {process.poll()})")
        data += chunk
    return data.decode().strip()
