# SPDX-License-Identifier: GPL-3.0-or-later
"""The storm's pointer: presses sent through the X server's XTEST extension from this process, so that a click
costs a few microseconds instead of two xdotool runs. libXtst comes with xdotool (libxdo needs it)."""
import ctypes
import ctypes.util

# Xlib's own handler ends the process on the first error; a press at a window that has just gone (the game
# quit meanwhile) is no error of the storm's, so errors are ignored here as xdotool's failures are.
ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ErrorHandler(lambda display, event: 0)


class Pointer:
    def __init__(self, display_name):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for f in (self.x11.XFlush, self.x11.XSync, self.x11.XCloseDisplay):
            f.argtypes = [ctypes.c_void_p] + ([ctypes.c_int] if f is self.x11.XSync else [])
        self.x11.XRaiseWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11.XSetErrorHandler.argtypes = [ErrorHandler]
        self.x11.XSetErrorHandler.restype = ctypes.c_void_p
        self.x11.XSetErrorHandler(ignore_errors)
        self.display = self.x11.XOpenDisplay(display_name.encode())
        if not self.display:
            raise OSError(f"cannot open display {display_name}")

    def close(self):
        if self.display:
            self.x11.XCloseDisplay(self.display)
            self.display = None

    def click(self, window, x, y, button=1, count=1, gap_ms=40):
        """Raises the window (there is no window manager; a click-to-raise desktop would) and presses the button
        count times at the screen position x, y; gap_ms is the X server's delay between the presses."""
        self.x11.XRaiseWindow(self.display, int(window))
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        for n in range(count):
            delay = gap_ms if n else 0
            self.xtst.XTestFakeButtonEvent(self.display, button, 1, delay)
            self.xtst.XTestFakeButtonEvent(self.display, button, 0, 0)
        self.x11.XSync(self.display, 0)
