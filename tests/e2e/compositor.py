"""A headless Wayland compositor (Debian's weston) for one test run, in the desktop's private
runtime folder, beside its session and accessibility buses."""

import os
import subprocess
import time

from desktop import end_with_parent, stop


class Compositor:
    def __init__(self, desktop, timeout=10):
        env = desktop.environment()
        self.socket = f"quandrela-e2e-{os.getpid()}"
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}",
             "--idle-time=0"], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, preexec_fn=end_with_parent)
        # weston says nothing when it is ready; its socket shows that it listens.
        path = os.path.join(env["XDG_RUNTIME_DIR"], self.socket)
        deadline = time.monotonic() + timeout
        while not os.path.exists(path):
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise RuntimeError(f"weston did not start (exit code {self.process.poll()})")
            time.sleep(0.02)

    def environment(self):
        """What a Qt program needs, beyond the desktop's, to be a client of this compositor."""
        return {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": self.socket}

    def kill(self):
        """The compositor ends at once, as when it crashes."""
        self.process.kill()
        self.process.wait()

    def close(self):
        stop(self.process)
