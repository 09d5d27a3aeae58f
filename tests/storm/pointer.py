# SPDX-License-Identifier: GPL-3.0-or-later
"""The storm's pointer: presses sent through the X server's XTEST extension from this process, so that a click
costs a few microseconds instead of two xdotool runs, and close requests as a window manager sends them when
the title bar's close button is pressed. libXtst comes with xdotool (libxdo needs it)."""
import ctypes
import ctypes.util

# Xlib's own handler ends the process on the first error; a press at a window that has just gone (the game
# quit meanwhile) is no error of the storm's, so errors are ignored here as xdotool's failures are.
ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ErrorHandler(lambda display, event: 0)


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]  # XEvent is 24 longs


CLIENT_MESSAGE = 33


def open_display(display_name):
    """libX11, and a connection of this process's own to the X server, whose errors are ignored."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XSetErrorHandler.argtypes = [ErrorHandler]
    x11.XSetErrorHandler.restype = ctypes.c_void_p
    x11.XSetErrorHandler(ignore_errors)
    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        raise OSError(f"cannot open display {display_name}")
    return x11, display


class Pointer:
    def __init__(self, display_name):
        self.x11, self.display = open_display(display_name)
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        for f in (self.x11.XFlush, self.x11.XSync, self.x11.XCloseDisplay):
            f.argtypes = [ctypes.c_void_p] + ([ctypes.c_int] if f is self.x11.XSync else [])
        self.x11.XRaiseWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x11.XInternAtom.restype = ctypes.c_ulong
        self.x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                        ctypes.POINTER(Event)]
        self.protocols = self.x11.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        self.delete_window = self.x11.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)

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

    def key(self, name):
        """Presses and releases the key of the keysym name (no modifiers) at whatever window has the focus."""
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XSync(self.display, 0)

    def request_close(self, window):
        """Asks the window to close, as the close button of a window manager's title bar does."""
        event = Event()
        event.client.type = CLIENT_MESSAGE
        event.client.window = int(window)
        event.client.message_type = self.protocols
        event.client.format = 32
        event.client.data[0] = self.delete_window
        event.client.data[1] = 0  # CurrentTime
        self.x11.XSendEvent(self.display, int(window), 0, 0, ctypes.byref(event))
        self.x11.XSync(self.display, 0)
