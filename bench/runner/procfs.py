"""What the kernel counts for a process, summed over its threads."""

import os


def _tasks(pid):
    try:
        return os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return []


def _read(path):
    try:
        with open(path) as f:
            return f.read()
    except (FileNotFoundError, ProcessLookupError):
        return ""  # the thread has just ended


def cpu_ns(pid):
    """User plus system time in nanoseconds: the on-CPU time the scheduler keeps per thread
    (schedstat), which, unlike the 10 ms ticks of /proc/PID/stat, resolves a single turn."""
    total = 0
    for task in _tasks(pid):
        fields = _read(f"/proc/{pid}/task/{task}/schedstat").split()
        if fields:
            total += int(fields[0])
    return total


def wakeups(pid):
    """Context switches of all threads: each time one sleeps and is woken, at least one."""
    total = 0
    for task in _tasks(pid):
        for line in _read(f"/proc/{pid}/task/{task}/status").splitlines():
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                total += int(line.split()[1])
    return total


def _status_kib(pid, name):
    for line in _read(f"/proc/{pid}/status").splitlines():
        if line.startswith(name + ":"):
            return int(line.split()[1])
    raise RuntimeError(f"process {pid} has no {name}")


def peak_rss_kib(pid):
    return _status_kib(pid, "VmHWM")


def rss_kib(pid):
    """Resident memory now."""
    return _status_kib(pid, "VmRSS")
