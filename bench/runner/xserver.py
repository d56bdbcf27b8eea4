"""The bench's private virtual X server, kept across the programs it measures (-noreset), with
its messages in a log."""

from servers import start_xvfb, stop


class VirtualX:
    def __init__(self, log_path):
        self.log_path = log_path
        self.process = None
        self.display = None

    def __enter__(self):
        with open(self.log_path, "wb") as log:
            try:
                self.process, self.display = start_xvfb(["-noreset"], stderr=log, timeout=20)
            except RuntimeError as error:
                raise RuntimeError(f"Xvfb did not start ({error}); see {self.log_path}") from None
        return self

    def __exit__(self, *exc):
        stop(self.process)
        return False
