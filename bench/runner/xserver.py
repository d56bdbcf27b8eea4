"""A private virtual X server: Xvfb on the first free display, which it reports itself."""

import os
import select
import subprocess

SCREEN = "1280x1024x24"


class VirtualX:
    def __init__(self, log_path):
        self.log_path = log_path
        self.process = None
        self.display = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL, stderr=log)
        os.close(write_end)
        try:
            self.display = ":" + self._read_display_number(read_end)
        except Exception:
            self.__exit__(None, None, None)
            raise
        finally:
            os.close(read_end)
        return self

    def _read_display_number(self, fd, timeout=20):
        text = b""
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([fd], [], [], timeout)
            chunk = os.read(fd, 64) if ready else b""
            if not chunk:
                raise RuntimeError("Xvfb did not start; see " + self.log_path)
            text += chunk
        return text.decode().strip()

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return False
