#!/usr/bin/env python3
"""Start-up time: starts the program several times and prints, for each start, the time from
the start of its process until the X server maps its window (title "qoterm...") and the CPU
time the program had used by then (the figure to compare on a busy machine), then the medians
of the starts after the first. Run under a private X server:

    bash tests/support/with_xvfb.sh python3 tests/bench/startup.py build/app/qoterm [runs]

Every start gets a fresh home folder, so settings of one start never reach the next; the
window is then closed as a window manager's close button does.
"""
import ctypes
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xwindow import (MapNotify, SubstructureNotifyMask, XEvent, close_window,  # noqa: E402
                     load_x11, window_title)


def wait_for_window(x11, display, process, timeout):
    """The program's window once it is mapped, or None when the program ends or time runs out."""
    deadline = time.monotonic() + timeout
    event = XEvent()
    while time.monotonic() < deadline and process.poll() is None:
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            if event.type == MapNotify:
                window = event.xmap.window
                if window_title(x11, display, window).startswith("qoterm"):
                    return window
        select.select([x11.XConnectionNumber(display)], [], [], 0.005)
    return None


def cpu_seconds(pid):
    """User and system time the process has used so far (all its threads)."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def one_start(x11, display, program):
    home = tempfile.mkdtemp(prefix="qoterm-startup-")
    environment = dict(os.environ, HOME=home)
    # As the set-up starts it: the web engine refuses to start as root with its sandbox on.
    if os.getuid() == 0:
        environment["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    try:
        started = time.monotonic()
        process = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        window = wait_for_window(x11, display, process, 30)
        shown = time.monotonic()
        if window is None:
            process.kill()
            process.wait()
            sys.exit("the program showed no window")
        cpu = cpu_seconds(process.pid)
        close_window(x11, display, window)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        return shown - started, cpu
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    x11 = load_x11()
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    x11.XSelectInput(display, x11.XDefaultRootWindow(display), SubstructureNotifyMask)
    x11.XFlush(display)
    times = []
    cpus = []
    for run in range(runs):
        seconds, cpu = one_start(x11, display, program)
        times.append(seconds)
        cpus.append(cpu)
        print(f"start {run + 1}: window shown after {seconds:.3f} s, "
              f"{cpu:.2f} s CPU of the program by then", flush=True)
    if len(times) > 1:
        print(f"warm median (starts 2..{runs}): {statistics.median(times[1:]):.3f} s, "
              f"{statistics.median(cpus[1:]):.2f} s CPU")


if __name__ == "__main__":
    main()
