"""The demo's main window read over AT-SPI as a screen reader reads it.

Run by AtSpiTest.sh with Debian's /usr/bin/python3 (python3-pyatspi, python3-xlib), while the
demo runs on the X server in DISPLAY.  Like a screen reader, it listens for events inside
the AT-SPI main loop, which is also what turns libatspi's cache of names and descriptions
on: a name or description read once is served from that cache until an event updates it,
so a change without an event leaves it stale.
The pointer and the keys come from the X server's XTest extension, as a user's would.
Exits 0 when every check passes, and closes the demo's window in any case.
"""

import sys
import time
import traceback

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402
from Xlib import X, XK, display  # noqa: E402
from Xlib.ext import xtest  # noqa: E402
from Xlib.protocol import event as xevent  # noqa: E402

DEMO_TITLE = "Zelvo Components Pack v1.01 Demo"
STORED_HINT = "Drag me baby..."
BODY_HINT = "Drag me baby!"
BOX_HINT = "Resize me, gently..."
STEP = 0.05  # seconds between looks at a condition

# Fields and the captions beside them on the main window.
SPIN_CAPTIONS = ["BoxSize:", "CenterMarkRadius:"]
COMBO_CAPTIONS = ["BoxPos:", "CenterMark:", "DefaultCursor:"]
# Children a screen reader need not walk into to find the panel's fields.
LEAVES = {pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_MENU,
          pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait(what, condition, timeout, required=True):
    """A step of the scenario: go on once condition() holds; after timeout seconds fail, or
    go on all the same where the condition is not required."""
    return what, condition, timeout, required


class Events:
    """The events received so far, as (type, source, detail1) in arrival order."""

    # The demo hears of each listener in turn; the name's comes last, so that once a name
    # change is heard, the others are heard too.
    TYPES = ("object:state-changed:focused", "object:property-change:accessible-description",
             "object:property-change:accessible-name")

    def __init__(self):
        self.log = []
        pyatspi.Registry.registerEventListener(self.record, *self.TYPES)

    def register_again(self):
        """Qt asks for the listeners once as its bridge starts and then follows the
        registry's announcements; one made meanwhile is lost to it.  Registering anew
        announces them all again."""
        pyatspi.Registry.deregisterEventListener(self.record, *self.TYPES)
        pyatspi.Registry.registerEventListener(self.record, *self.TYPES)

    def record(self, event):
        # A property change's new value is what the client's cache takes in; it is checked
        # there, through the source's property.
        self.log.append((event.type, event.source, event.detail1))

    def of(self, source, kind, since=0):
        return [value for (type_, s, value) in self.log[since:] if s == source and type_.endswith(kind)]


class Screen:
    """The X server as a user drives it: the pointer, the keys, the window frame's close."""

    def __init__(self):
        self.x = display.Display()
        self.root = self.x.screen().root

    def window(self, title):
        utf8 = self.x.intern_atom("UTF8_STRING")
        net_name = self.x.intern_atom("_NET_WM_NAME")
        for w in self.root.query_tree().children:
            prop = w.get_full_property(net_name, utf8)
            name = prop.value.decode() if prop and isinstance(prop.value, bytes) else None
            if name == title and w.get_attributes().map_state == X.IsViewable:
                return w
        return None

    def point_at(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
        self.x.sync()

    def press(self, key):
        code = self.x.keysym_to_keycode(XK.string_to_keysym(key))
        xtest.fake_input(self.x, X.KeyPress, code)
        xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.sync()

    def focus(self, window):
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()

    def close(self, window):
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        window.send_event(xevent.ClientMessage(window=window, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        self.x.sync()


def demo_frame():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != DEMO_TITLE:
            continue
        for frame in app:
            if frame is not None and frame.name == DEMO_TITLE:
                return frame
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        if child.getRole() not in LEAVES:
            yield from descendants(child)


def labels_of(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def scenario(state):
    events = state["events"]
    screen = state["screen"]
    yield wait("the demo's main window on the accessibility bus", lambda: demo_frame() is not None, 30)
    frame = demo_frame()
    yield wait("the demo's window on the X server", lambda: screen.window(DEMO_TITLE) is not None, 10)
    state["window"] = window = screen.window(DEMO_TITLE)

    # The shape: a role a screen reader announces, the Hint as its name, the bounds described.
    shapes = [a for a in descendants(frame) if a.name == STORED_HINT]
    check(len(shapes) == 1, "one control named %r, found %d" % (STORED_HINT, len(shapes)))
    sr = shapes[0]
    check(sr.getRole() == pyatspi.ROLE_IMAGE, "sr's role is %s, not image" % sr.getRoleName())
    check(sr.description == "rectangle, 100 by 100 at 100, 122", "sr's description: %r" % sr.description)

    # The fields are named by the captions beside them.
    fields = list(descendants(frame))
    spins = sorted(a.name for a in fields if a.getRole() == pyatspi.ROLE_SPIN_BUTTON)
    check(spins == SPIN_CAPTIONS, "spin boxes named %r, not %r" % (spins, SPIN_CAPTIONS))
    # A combo box is named by its caption too (Qt's own would give its current entry), and
    # keeps the label relation, whose targets a group box's title follows.
    combos = [a for a in fields if a.getRole() == pyatspi.ROLE_COMBO_BOX]
    combo_names = sorted(combo.name for combo in combos)
    check(combo_names == COMBO_CAPTIONS, "combo boxes named %r, not %r" % (combo_names, COMBO_CAPTIONS))
    combo_labels = sorted(labels_of(combo)[:1] for combo in combos)
    check(combo_labels == [[caption] for caption in COMBO_CAPTIONS],
          "combo boxes labelled first by %r, not %r" % (combo_labels, COMBO_CAPTIONS))

    # The name follows the Hint as the pointer moves between body and box.  The demo learns
    # of the listeners asynchronously, so the pointer goes back and forth (the listeners
    # announced anew each time) until the first change is heard; from then on every change
    # must be.
    def points():
        box = sr.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (box.x + box.width // 2 + 20, box.y + box.height // 2 + 10), (box.x + 2, box.y + 2)

    deadline = time.monotonic() + 10
    rounds = 0
    while not events.of(sr, "accessible-name"):
        check(time.monotonic() < deadline, "no name change heard while the pointer moved over sr at %r" % (points(),))
        if rounds:
            events.register_again()
        rounds += 1
        # Read each time: the window may still be finding its place.
        body_point, box_point = points()
        for point in (body_point, box_point):
            screen.point_at(*point)
            yield wait("a name change", lambda: events.of(sr, "accessible-name"), 0.5, required=False)
            if events.of(sr, "accessible-name"):
                break
    for _ in range(2):
        heard = len(events.log)
        target, hint = (body_point, BODY_HINT) if sr.name == BOX_HINT else (box_point, BOX_HINT)
        screen.point_at(*target)
        yield wait("a name change to %r" % hint, lambda: events.of(sr, "accessible-name", heard), 5)
        check(sr.name == hint, "the client's name is %r after the change to %r" % (sr.name, hint))

    # A key step is told through the description (the bridge sends no bounds changes).
    screen.focus(window)
    check(sr.queryComponent().grabFocus(), "sr refused the focus")
    yield wait("sr focused", lambda: 1 in events.of(sr, "focused"), 5)
    heard = len(events.log)
    screen.press("Right")
    moved = "rectangle, 100 by 100 at 101, 122"
    yield wait("a description change", lambda: events.of(sr, "accessible-description", heard), 5)
    check(sr.description == moved, "the client's description is %r after a step right" % sr.description)


def main():
    events = Events()
    state = {"events": events, "screen": Screen(), "window": None}
    steps = scenario(state)
    result = {"code": 1}
    pending = []

    def finish(code):
        result["code"] = code
        pyatspi.Registry.stop()
        return False

    def tick():
        try:
            while True:
                if pending:
                    what, condition, deadline, required = pending[0]
                    if not condition() and time.monotonic() < deadline:
                        return True
                    if not condition() and required:
                        raise Failure("timed out waiting for " + what)
                    pending.clear()
                what, condition, timeout, required = next(steps)
                pending.append((what, condition, time.monotonic() + timeout, required))
        except StopIteration:
            return finish(0)
        except Failure as failure:
            print("FAIL:", failure, file=sys.stderr)
            for type_, source, value in events.log:
                print("  heard %s (%r) from %r" % (type_, value, source.name if source else None), file=sys.stderr)
        except Exception:
            traceback.print_exc()
        return finish(1)

    GLib.timeout_add(int(STEP * 1000), tick)
    pyatspi.Registry.start()
    window = state["window"] or state["screen"].window(DEMO_TITLE)
    if window is not None:
        state["screen"].close(window)
    if result["code"] == 0:
        print("AT-SPI: role, name, description, name and description changes, captions: all passed")
    return result["code"]


if __name__ == "__main__":
    sys.exit(main())
