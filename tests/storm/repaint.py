# SPDX-License-Identifier: GPL-3.0-or-later
"""The storm's repaint probe: a window of the storm's own is laid over part of the game's window and taken away
again, as another program's window is on a desktop, and the time until the game has drawn the uncovered part
anew is read from the X server's DAMAGE extension (the server reports every drawing into the game's window).
The server has no backing store here (Xvfb's default), so nothing but the game itself repaints the part.
libXdamage comes with the X libraries that the tests install."""
import ctypes
import ctypes.util
import select
import time

from pointer import open_display


class SetWindowAttributes(ctypes.Structure):
    _fields_ = [("background_pixmap", ctypes.c_ulong), ("background_pixel", ctypes.c_ulong),
                ("border_pixmap", ctypes.c_ulong), ("border_pixel", ctypes.c_ulong),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("cursor", ctypes.c_ulong)]


class Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort)]


class DamageNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("area", Rectangle), ("geometry", Rectangle)]


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("damage", DamageNotify), ("pad", ctypes.c_long * 24)]


CW_BACK_PIXEL, CW_OVERRIDE_REDIRECT = 1 << 1, 1 << 9
REPORT_RAW_RECTANGLES = 0
IS_VIEWABLE = 2


class RepaintProbe:
    def __init__(self, display_name):
        x11, self.display = open_display(display_name)
        self.x11 = x11
        damage = self.xdamage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
        for name in ("XMapRaised", "XUnmapWindow", "XDestroyWindow"):
            getattr(x11, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XFlush.argtypes = x11.XPending.argtypes = x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
        x11.XMoveResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                          ctypes.c_uint, ctypes.c_uint]
        x11.XCreateWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_uint, ctypes.c_void_p,
                                      ctypes.c_ulong, ctypes.POINTER(SetWindowAttributes)]
        x11.XCreateWindow.restype = ctypes.c_ulong
        x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
        damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                 ctypes.POINTER(ctypes.c_int)]
        damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        damage.XDamageCreate.restype = ctypes.c_ulong
        damage.XDamageDestroy.argtypes = [ctypes.c_void_p, ctypes.c_ulong]

        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not damage.XDamageQueryExtension(self.display, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise OSError("the X server has no DAMAGE extension")
        self.notify = event_base.value  # XDamageNotify is the extension's first event
        self.fd = x11.XConnectionNumber(self.display)
        attributes = SetWindowAttributes(background_pixel=0x808080, override_redirect=1)
        # CopyFromParent (0) for the depth, the class and the visual.
        self.cover = x11.XCreateWindow(self.display, x11.XDefaultRootWindow(self.display), 0, 0, 1, 1, 0, 0, 0,
                                       None, CW_BACK_PIXEL | CW_OVERRIDE_REDIRECT, ctypes.byref(attributes))
        self.times = []

    def close(self):
        if self.display:
            self.x11.XDestroyWindow(self.display, self.cover)
            self.x11.XCloseDisplay(self.display)
            self.display = None

    def viewable(self, window):
        """Whether the window is on screen (mapped, and its parents too)."""
        attributes = WindowAttributes()
        if not self.x11.XGetWindowAttributes(self.display, int(window), ctypes.byref(attributes)):
            return False
        return attributes.map_state == IS_VIEWABLE

    def _drain(self):
        event = Event()
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, ctypes.byref(event))

    def probe(self, window, origin, part, timeout=2.0):
        """Covers part (x, y, width, height in the window) of the window whose top-left corner is at origin on
        the screen, uncovers it, and returns the seconds until the game drew into it, or None where it did not
        within timeout."""
        x, y, w, h = part
        x11 = self.x11
        x11.XMoveResizeWindow(self.display, self.cover, origin[0] + x, origin[1] + y, w, h)
        x11.XMapRaised(self.display, self.cover)
        x11.XSync(self.display, 0)
        damage = self.xdamage.XDamageCreate(self.display, int(window), REPORT_RAW_RECTANGLES)
        try:
            x11.XSync(self.display, 0)
            self._drain()  # what the game drew while covered is not the repaint
            start = time.monotonic()
            x11.XUnmapWindow(self.display, self.cover)
            x11.XFlush(self.display)
            event = Event()
            while True:
                while x11.XPending(self.display):
                    x11.XNextEvent(self.display, ctypes.byref(event))
                    if event.type == self.notify and self._overlaps(event.damage.area, part):
                        took = time.monotonic() - start
                        self.times.append(took)
                        return took
                left = start + timeout - time.monotonic()
                if left <= 0:
                    return None
                select.select([self.fd], [], [], left)
        finally:
            self.xdamage.XDamageDestroy(self.display, damage)
            x11.XSync(self.display, 0)
            self._drain()

    @staticmethod
    def _overlaps(area, part):
        x, y, w, h = part
        return area.x < x + w and x < area.x + area.width and area.y < y + h and y < area.y + area.height
