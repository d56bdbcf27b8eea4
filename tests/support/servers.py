"""Private servers for one run, each on an address it picks itself and reports on a pipe: a
virtual X server on the first free display, or a session bus. Shared by the end-to-end, abuse and
packaging tests and the bench."""

import ctypes
import os
import select
import signal
import subprocess

SCREEN = "1280x1024x24"


def end_with_parent():
    """For a child process: ends it when the process that started it ends, however that happens."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def start_xvfb(options=(), env=None, stderr=subprocess.DEVNULL, timeout=10, screen=SCREEN):
    """Xvfb on the first free display: returns the process and the display's name, ":N"."""
    process, number = start_server(
        ["Xvfb", "-displayfd", "{fd}", "-screen", "0", screen, "-nolisten", "tcp", *options],
        "the X server's display number", env, stderr, timeout)
    return process, ":" + number


def start_server(argv, what, env=None, stderr=subprocess.DEVNULL, timeout=10):
    """Starts a server that writes its address to the pipe named by "{fd}" in argv; returns the
    process and that address. A server that reports nothing is stopped."""
    read_end, write_end = os.pipe()
    try:
        argv = [a.replace("{fd}", str(write_end)) for a in argv]
        process = subprocess.Popen(argv, pass_fds=(write_end,), env=env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=stderr, preexec_fn=end_with_parent)
        os.close(write_end)
        write_end = None
        try:
            return process, _read_line(read_end, what, process, timeout)
        except BaseException:
            stop(process)
            raise
    finally:
        os.close(read_end)
        if write_end is not None:
            os.close(write_end)


def _read_line(fd, what, process, timeout=10):
    data = b""
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], timeout)
        chunk = os.read(fd, 4096) if ready else b""
        if not chunk:
            raise RuntimeError(f"no {what} from {process.args[0]} (exit code {process.poll()})")
        data += chunk
    return data.decode().strip()


def stop(process):
    """Asks the process to end, and kills it if it has not within 5 s."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
