# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's windows as AT-SPI shows them, and its events as a screen reader gets them. Needs Debian's
/usr/bin/python3 (pyatspi) and a desktop started under dbus-run-session."""
import time

from .outcome import fail, wait_for


def press(button):
    """Does a button's "Press" action, as a screen reader does; whether it has one."""
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return True
    return False


class Accessible:
    """The game's windows as AT-SPI shows them."""

    def __init__(self, pid, status_line="Statuszeile"):
        import pyatspi

        self.status_line = status_line  # the status bar's name in the game's language

        self.pyatspi = pyatspi
        self.pid = pid
        self.app = wait_for(self._find_app, 20)
        if not self.app:
            fail("the game does not show up on the accessibility bus")

    def _find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def windows(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    @staticmethod
    def descendants(node):
        # Pictures that the game hides and shows come and go from the tree while it is read: skip the vanished.
        try:
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:  # noqa: BLE001 - pyatspi raises GLib errors for objects that went away
            return
        for child in children:
            if child is not None:
                yield child
                yield from Accessible.descendants(child)

    def status(self):
        try:
            for node in self.descendants(self.app):
                if node.name == self.status_line:
                    for label in self.descendants(node):
                        if label.getRoleName() == "label":
                            return label.name
        except Exception:  # noqa: BLE001 - read again at the next poll
            return None
        return None

    def wait_status(self, predicate, timeout=15.0):
        found = wait_for(lambda: (lambda s: s if s is not None and predicate(s) else None)(self.status()), timeout)
        if found is None:
            fail(f"status line never matched; it reads {self.status()!r}")
        return found

    def dialog(self, title):
        for window in self.windows():
            if window.name == title and window.getRoleName() in ("dialog", "alert", "frame", "window"):
                return window
        return None

    def texts(self, node):
        """What a screen reader reads of the labels in node: their names."""
        return [n.name for n in self.descendants(node) if n.getRoleName() == "label"]

    def is_button(self, node):
        """Whether node is a push button. Asked by the role itself, not its name: AT-SPI names it "push button"
        on Debian 12 and "button" on Debian 13."""
        return node.getRole() == self.pyatspi.ROLE_PUSH_BUTTON

    def buttons(self, node, name):
        """The push buttons of that name in node."""
        return (n for n in self.descendants(node) if self.is_button(n) and n.name == name)

    def enabled(self, names):
        """Whether every push button of these names in the game's windows is enabled."""
        found = {}
        for window in self.windows():
            for n in self.descendants(window):
                if n.name in names and self.is_button(n):
                    found[n.name] = n.getState().contains(self.pyatspi.STATE_ENABLED)
        return len(found) == len(names) and all(found.values())

    def press(self, node, name):
        for button in self.buttons(node, name):
            if press(button):
                return
        fail(f"no button {name!r} to press")


class Events:
    """AT-SPI events of the game, as a screen reader gets them: the names of the notifications that appear (the
    status bar's announcements) and of the table cells that take the focus, in the order they came, taken as
    pump() dispatches them from GLib's default main context.

    A notification's name is read back from the game after its event, and the status bar takes its
    notification objects in turn: a reader that falls behind by a whole round reads a later text. So the
    events are taken first and the names read afterwards, and a name is not trusted where the same object
    has been shown again by the time it is read, or by the time its answer is in: the program sends its
    events and its answers in order, so an event sent before the answer has come in with it. Such a text is
    kept as unread (None), and counted in overtaken. Whatever can be asked once (which program sent an
    event, an object's role) is asked once, so that taking an event costs no more than reading that name.

    pid may be set after the listener has registered: a program learns when it starts which events are
    listened to, while one that runs already sends a new listener's events only once it has heard of it."""

    def __init__(self, pyatspi, pid=None):
        from gi.repository import GLib

        self.context = GLib.MainContext.default()
        self.pid = pid
        self.notifications = []
        # Every notification in order, as (the object that announced it, its name or None where the name could
        # not be read): the object's path tells a skipped one, a None a text that went unread.
        self.announced = []
        self.focused = []
        self.slowest_read = 0.0  # seconds, of the notifications' names
        self.overtaken = 0  # names not trusted: their object was shown again before the read was answered
        self._shown = []  # the notifications that appeared and whose names are still to be read, as (path, object)
        self._pids = {}  # bus name -> pid
        self._roles = {}  # (bus name, path) -> role; an object keeps its role
        self.pyatspi = pyatspi
        pyatspi.Registry.registerEventListener(self._showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self._focused, "object:state-changed:focused")

    def _is(self, event, role):
        """Whether the event tells of an object of the game's that has the role; False where that cannot be
        read any more (pictures come and go while they are read)."""
        try:
            source = event.source
            bus = source.app.bus_name
            if bus not in self._pids:
                self._pids[bus] = source.get_process_id()
            if self._pids[bus] != self.pid:
                return False
            key = (bus, source.path)
            if key not in self._roles:
                self._roles[key] = source.getRole()
            return self._roles[key] == role
        except Exception:  # noqa: BLE001 - objects that went away
            return False

    @staticmethod
    def _name(source):
        """The object's name, or None where it could not be read: libatspi answers a call that the program did
        not answer within its timeout (0.8 s once the program has run for a while) with an empty name rather
        than an error, and the objects read here always have a name."""
        try:
            return source.name or None
        except Exception:  # noqa: BLE001 - the object went away, with the program that had it
            return None

    def _showing(self, event):
        if event.detail1 and self._is(event, self.pyatspi.ROLE_NOTIFICATION):
            self._shown.append((event.source.path, event.source))

    def _shown_again(self, path):
        return any(p == path for p, _ in self._shown)

    def _read_shown(self):
        """Reads the names of the notifications taken, in the order they appeared."""
        while self._shown:
            path, source = self._shown.pop(0)
            name = None
            if not self._shown_again(path):
                start = time.monotonic()
                name = self._name(source)
                self.slowest_read = max(self.slowest_read, time.monotonic() - start)
                self._dispatch()  # the events the program sent before its answer
            if self._shown_again(path):
                name = None
                self.overtaken += 1
            self.announced.append((path, name))
            if name is not None:
                self.notifications.append(name)

    def _focused(self, event):
        if event.detail1 and self._is(event, self.pyatspi.ROLE_TABLE_CELL):
            name = self._name(event.source)
            if name is not None:
                self.focused.append(name)

    def _dispatch(self):
        while self.context.pending():
            self.context.iteration(False)

    def pump(self):
        """Takes the events that have come, and reads the names of the notifications among them."""
        self._dispatch()
        self._read_shown()
