#!/usr/bin/env python3
"""Asks an X window to close, as a window manager's close button does (WM_DELETE_WINDOW)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xwindow import close_window, load_x11  # noqa: E402


def main():
    window = int(sys.argv[1], 0)
    x11 = load_x11()
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    close_window(x11, display, window)
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()
