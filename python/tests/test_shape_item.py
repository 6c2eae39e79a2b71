"""TZelvoShapeItem in Python: each kind drawn in a real view, its properties and their change
signals, moves, resizes, turns and keys through the view's window with the gesture readable,
the bounds filter as a Python callable, Python subclasses, and ownership as any QGraphicsItem's.

Usage:

    item = zelvo.TZelvoShapeItem(zelvo.TZelvoShapeItem.skEllipse)   # rect (0, 0, 100, 100)
    item.setRect(QRectF(0, 0, 160, 90))
    item.setBrush(QBrush(QColor("skyblue")))
    item.setRotatable(True)                                           # a handle above the top edge
    item.setEnabledBoxes(zelvo.Boxes.hzTopLeft | zelvo.Boxes.hzBottomRight)
    scene.addItem(item)                                               # the scene owns it now
    item.sizingFinished.connect(lambda before, after, gesture: print(gesture.zone().name, after))
    item.setBoundsFilter(lambda proposed, gesture: proposed.intersected(QRectF(0, 0, 400, 300)))
"""

import gc
import math
import sys
import weakref

import pytest
from PyQt6 import sip
from PyQt6.QtCore import QEventLoop, QMetaObject, QPoint, QPointF, QRect, QRectF, Qt
from PyQt6.QtGui import QBrush, QColor, QCursor, QFont, QPen, QPixmap
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QFrame, QGraphicsItem, QGraphicsScene, QGraphicsView

import zelvo

Item = zelvo.TZelvoShapeItem
KINDS = [Item.skRect, Item.skSquare, Item.skCirc, Item.skEllipse]
NONE = Qt.KeyboardModifier.NoModifier
FILL = QColor(0xC0, 0x30, 0x30)
# Items start at (0, 0, 100, 100) in their own coordinates, placed at (200, 200).
AT = QPointF(200, 200)
START = QRectF(200, 200, 100, 100)


class Scene:
    """A scene shown 1:1 from its top-left corner, and mouse and keys through the view's window."""

    def __init__(self):
        self.scene = QGraphicsScene(0, 0, 2000, 2000)
        self.view = QGraphicsView(self.scene)
        self.view.setAlignment(Qt.AlignmentFlag.AlignLeft | Qt.AlignmentFlag.AlignTop)
        self.view.setHorizontalScrollBarPolicy(Qt.ScrollBarPolicy.ScrollBarAlwaysOff)
        self.view.setVerticalScrollBarPolicy(Qt.ScrollBarPolicy.ScrollBarAlwaysOff)
        self.view.setFrameShape(QFrame.Shape.NoFrame)
        self.view.setBackgroundBrush(QColor("white"))
        self.view.resize(600, 500)
        self.view.show()
        self.view.activateWindow()
        assert QTest.qWaitForWindowActive(self.view)
        self.view.horizontalScrollBar().setValue(0)
        self.view.verticalScrollBar().setValue(0)
        self.window = self.view.windowHandle()
        QTest.mouseMove(self.window, QPoint(599, 499))

    def add(self, kind=Item.skRect, cls=Item):
        item = cls(kind)
        item.setPos(AT)
        self.scene.addItem(item)
        return item

    def at(self, x, y):
        """The scene point (x, y) on the window."""
        return self.view.viewport().mapTo(self.view, self.view.mapFromScene(QPointF(x, y)))

    def pixel(self, x, y):
        return self.view.viewport().grab().toImage().pixelColor(self.at(x, y))

    def drag(self, grab, target):
        QTest.mouseMove(self.window, grab)
        QTest.mousePress(self.window, Qt.MouseButton.LeftButton, NONE, grab)
        QTest.mouseMove(self.window, (grab + target) / 2)
        QTest.mouseMove(self.window, target)
        QTest.mouseRelease(self.window, Qt.MouseButton.LeftButton, NONE, target)

    def key(self, key, modifiers=NONE):
        QTest.keyClick(self.view.viewport(), key, modifiers)


@pytest.fixture
def host(app):
    host = Scene()
    yield host
    if not sip.isdeleted(host.view):
        sip.delete(host.view)
    if not sip.isdeleted(host.scene):
        sip.delete(host.scene)


class Signals:
    """Every signal of the item recorded, each argument copied as it came."""

    def __init__(self, item):
        self.calls = []
        item.sizingStarted.connect(
            lambda rect, gesture: self.calls.append(("started", QRectF(rect), zelvo.TZelvoGesture(gesture))))
        item.sizingFinished.connect(lambda before, after, gesture: self.calls.append(
            ("finished", QRectF(before), QRectF(after), zelvo.TZelvoGesture(gesture))))
        item.rectChanged.connect(lambda rect: self.calls.append(("rectChanged", QRectF(rect))))

    def named(self, name):
        return [call[1:] for call in self.calls if call[0] == name]


@pytest.mark.parametrize("kind", KINDS, ids=lambda kind: kind.name)
def test_each_kind_is_drawn_and_found_in_its_scene(host, kind):
    item = host.add(kind)
    item.setBrush(QBrush(FILL))
    assert item.kind() is kind and isinstance(item.kind(), Item.TZelvoShapeKind)
    assert item.rect() == QRectF(0, 0, 100, 100) and item.pos() == AT
    Flag = QGraphicsItem.GraphicsItemFlag
    assert item.flags() & Flag.ItemIsMovable and item.flags() & Flag.ItemIsSelectable
    # What the user sees: the fill at the centre; near a corner, the fill of the rectangle and
    # the square, the background beside the disc and the ellipse.
    round_kind = kind in (Item.skCirc, Item.skEllipse)
    assert host.pixel(250, 250) == FILL
    assert host.pixel(212, 288) == (QColor("white") if round_kind else FILL)
    assert item.hitTest(QPointF(12, 88)) == (zelvo.hzOutside if round_kind else zelvo.hzBody)
    # The square and the circle keep equal sides, whatever code asks.
    item.setRect(10, 10, 80, 40)
    equal_sides = kind in (Item.skSquare, Item.skCirc)
    assert item.rect() == (QRectF(10, 10, 40, 40) if equal_sides else QRectF(10, 10, 80, 40))
    # Qt hands it back as itself, not as a QGraphicsItem.
    assert host.scene.items() == [item]
    assert host.scene.itemAt(QPointF(230, 230), host.view.transform()) is item
    assert item.boundingRect().contains(item.rect()) and item.shape().contains(QPointF(30, 30))


def test_kinds_as_in_cpp(app):
    # Scoped, as the module's other enumerations, and named on their own in the class too.
    assert [kind.name for kind in Item.TZelvoShapeKind] == ["skRect", "skSquare", "skCirc", "skEllipse"]
    assert Item.skCirc is Item.TZelvoShapeKind.skCirc and Item.skCirc == 2
    assert zelvo.Boxes.TZelvoBoxes is zelvo.Boxes.TZelvoBox
    assert zelvo.Boxes.hzBottomRight is zelvo.Boxes.TZelvoBox.hzBottomRight
    with pytest.raises(TypeError, match="TZelvoShapeItem"):
        Item(2)
    with pytest.raises(TypeError, match="TZelvoShapeItem"):
        Item(zelvo.hzBody)


def same(a, b):
    # A cursor and a pixmap have no ==: the shape and the cache key stand for them.
    if isinstance(a, QCursor):
        return a.shape() == b.shape()
    if isinstance(a, QPixmap):
        return a.cacheKey() == b.cacheKey()
    return a == b


def red_pixmap():
    pixmap = QPixmap(4, 4)
    pixmap.fill(QColor("red"))
    return pixmap


# (property, a value other than the default, or what makes one once the application is
# there); each has get, set and a NOTIFY signal.
VALUES = [
    ("rect", QRectF(1, 2, 30, 40)),
    ("pen", QPen(QColor("red"), 3)),
    ("brush", QBrush(QColor("green"))),
    ("activePen", QPen(QColor("blue"))),
    ("activeBrush", QBrush(QColor("yellow"))),
    ("boxPen", QPen(QColor("red"))),
    ("boxBrush", QBrush(QColor("red"))),
    ("activeBoxPen", QPen(QColor("green"))),
    ("activeBoxBrush", QBrush(QColor("blue"))),
    ("boxSize", 9),
    ("boxPos", zelvo.dbpOutside),
    ("autoHideBoxes", True),
    ("activeAnimation", True),
    ("activeBoxAnimation", True),
    ("centerMark", zelvo.cmCross),
    ("centerMarkRadius", 9),
    ("centerMarkPicture", red_pixmap),
    ("defaultCursor", lambda: QCursor(Qt.CursorShape.PointingHandCursor)),
    ("displayInfo", True),
    ("displayInfoFormat", "%w x %h"),
    ("displayFont", lambda: QFont("DejaVu Sans", 20)),
    ("activeDisplayFont", lambda: QFont("DejaVu Sans", 21)),
    ("aspectRatio", 1.5),
    ("enabledBoxes", zelvo.Boxes.hzTopLeft | zelvo.Boxes.hzBottomRight),
    ("snapGrid", 8.0),
    ("keepInParent", True),
    ("keyboardSizing", True),
    ("rotatable", True),
]


def test_every_property_is_bound_with_its_signal(app):
    # Against the item's own meta-object, so that a property added in C++ and left out here fails.
    item = Item(Item.skRect)
    meta = item.metaObject()
    names = [meta.property(i).name() for i in range(meta.propertyOffset(), meta.propertyCount())]
    assert sorted(names) == sorted(["kind"] + [name for name, _ in VALUES])
    for name, _ in VALUES:
        notify = meta.property(meta.indexOfProperty(name)).notifySignal().name().data().decode()
        for attribute in (name, "set" + name[0].upper() + name[1:], notify):
            assert hasattr(item, attribute), attribute


@pytest.mark.parametrize("name, value", VALUES, ids=[name for name, _ in VALUES])
def test_property_round_trip_notifies_once(app, name, value):
    item = Item(Item.skRect)
    value = value() if callable(value) else value
    setter = getattr(item, "set" + name[0].upper() + name[1:])
    notify = item.metaObject().property(item.metaObject().indexOfProperty(name)).notifySignal()
    signal = getattr(item, notify.name().data().decode())
    fired = []
    signal.connect(lambda *args: fired.append(args))
    before = getattr(item, name)()
    assert not same(before, value)
    setter(value)
    assert same(getattr(item, name)(), value)
    # The value comes back as its own Python type.
    assert type(getattr(item, name)()) is type(value)
    setter(getattr(item, name)())
    assert len(fired) == 1
    if name == "rect":
        assert fired == [(value,)]


# (setter, a value of the wrong kind, the message)
@pytest.mark.parametrize("setter, value, message", [
    ("setBoxPos", 2, "a member of enum 'TDragBoxPos' is expected not 'int'"),
    ("setBoxPos", zelvo.cmCross, "a member of enum 'TDragBoxPos' is expected not 'TCenterMark'"),
    ("setCenterMark", zelvo.dbpOutside, "a member of enum 'TCenterMark' is expected not 'TDragBoxPos'"),
    ("setEnabledBoxes", zelvo.hzTopLeft, "setEnabledBoxes"),
    ("setRect", "0, 0, 10, 10", "setRect"),
    ("setPen", QBrush(QColor("red")), "setPen"),
    ("setBoundsFilter", 150, "setBoundsFilter"),
])
def test_bad_values_raise_and_change_nothing(app, setter, value, message):
    item = Item(Item.skRect)
    boxes = item.enabledBoxes()
    fired = []
    for name, _ in VALUES:
        notify = item.metaObject().property(item.metaObject().indexOfProperty(name)).notifySignal()
        getattr(item, notify.name().data().decode()).connect(lambda *args, name=name: fired.append(name))
    with pytest.raises(TypeError, match=message):
        getattr(item, setter)(value)
    assert (item.boxPos(), item.centerMark(), item.rect(), item.enabledBoxes(), fired) == (
        zelvo.dbpInside, zelvo.cmNone, QRectF(0, 0, 100, 100), boxes, [])


def test_drag_of_the_body_moves_the_item(host):
    item = host.add(Item.skEllipse)
    signals = Signals(item)
    host.drag(host.at(250, 250), host.at(290, 270))
    assert item.pos() == QPointF(240, 220) and item.rect() == QRectF(0, 0, 100, 100)
    assert item.isSelected()
    [(start, began)] = signals.named("started")
    [(before, after, ended)] = signals.named("finished")
    assert (start, before, after) == (START, START, START.translated(40, 20))
    assert (began.zone(), began.byKey(), began.cancelled(), began.startBounds()) == (
        zelvo.hzBody, False, False, QRect(200, 200, 100, 100))
    assert ended == began
    # A move leaves the rect as it is.
    assert signals.named("rectChanged") == []


# (kind, where the box is in the item, the zone, the rect after a drag by (+20, +10))
@pytest.mark.parametrize("kind, box, zone, expected", [
    (Item.skRect, (98, 98), zelvo.hzBottomRight, QRectF(0, 0, 120, 110)),
    (Item.skRect, (2, 2), zelvo.hzTopLeft, QRectF(20, 10, 80, 90)),
    (Item.skEllipse, (2, 50), zelvo.hzMiddleLeft, QRectF(20, 0, 80, 100)),
    # Equal sides: the mean of the proposed width and height.
    (Item.skSquare, (98, 98), zelvo.hzBottomRight, QRectF(0, 0, 115, 115)),
], ids=["rect bottom-right", "rect top-left", "ellipse middle-left", "square bottom-right"])
def test_drag_of_a_box_resizes_the_rect(host, kind, box, zone, expected):
    item = host.add(kind)
    assert item.hitTest(QPointF(*box)) == zone
    signals = Signals(item)
    grab = host.at(200 + box[0], 200 + box[1])
    host.drag(grab, grab + QPoint(20, 10))
    assert item.rect() == expected and item.pos() == AT and item.scale() == 1
    assert signals.named("rectChanged")[-1] == (expected,)
    [(before, after, gesture)] = signals.named("finished")
    assert (before, after) == (START, expected.translated(AT))
    assert (gesture.zone(), gesture.byKey(), gesture.cancelled(), gesture.startRotation()) == (zone, False, False, 0)


def test_rotation_handle_turns_and_reports_where_it_started(host):
    item = host.add()
    item.setRotatable(True)
    signals = Signals(item)
    # The handle is 3 box sizes above the middle of the top edge; the centre is (250, 250).
    assert item.hitTest(QPointF(50, -15)) == zelvo.hzRotation
    host.drag(host.at(250, 185), host.at(400, 250))
    assert abs(item.rotation() - 90) < 0.6
    # About the centre: it stays where it was.
    centre = item.mapToScene(item.rect().center())
    assert math.hypot(centre.x() - 250, centre.y() - 250) < 1e-6
    # Turned a quarter, the handle is right of the centre now: to 142 degrees.
    host.drag(host.at(315, 250), host.at(250 + 100 * math.sin(math.radians(142)),
                                         250 - 100 * math.cos(math.radians(142))))
    turned = item.rotation()
    assert abs(turned - 142) < 0.6
    # ] turns on by 15 degrees, Shift+] by one.
    item.setKeyboardSizing(True)
    item.setFocus()
    host.key(Qt.Key.Key_BracketRight)
    host.key(Qt.Key.Key_BraceRight, Qt.KeyboardModifier.ShiftModifier)
    assert item.rotation() == pytest.approx(turned + 16)
    gestures = [call[-1] for call in signals.named("started")]
    assert [(g.zone(), g.byKey()) for g in gestures] == [(zelvo.hzRotation, False)] * 2 + [(zelvo.hzRotation, True)] * 2
    starts = [g.startRotation() for g in gestures]
    assert starts[0] == 0 and abs(starts[1] - 90) < 0.6 and starts[2:] == pytest.approx([turned, turned + 15])
    assert gestures[3].modifiers() == Qt.KeyboardModifier.ShiftModifier


# (key, modifiers, the rect in the scene after it, the zone)
@pytest.mark.parametrize("key, modifiers, expected, zone", [
    (Qt.Key.Key_Right, NONE, START.translated(1, 0), zelvo.hzBody),
    (Qt.Key.Key_Up, Qt.KeyboardModifier.ControlModifier, START.translated(0, -10), zelvo.hzBody),
    (Qt.Key.Key_Down, Qt.KeyboardModifier.ShiftModifier, QRectF(200, 200, 100, 101), zelvo.hzBottomRight),
], ids=["right", "ctrl+up", "shift+down"])
def test_keys_step_as_gestures_by_key(host, key, modifiers, expected, zone):
    item = host.add()
    item.setKeyboardSizing(True)
    item.setFocus()
    signals = Signals(item)
    host.key(key, modifiers)
    assert item.rect().translated(item.pos()) == expected
    [(before, after, gesture)] = signals.named("finished")
    assert (before, after) == (START, expected)
    assert (gesture.zone(), gesture.byKey(), gesture.cancelled()) == (zone, True, False)


def test_escape_cancels_a_drag(host):
    item = host.add()
    item.setKeyboardSizing(True)
    signals = Signals(item)
    grab = host.at(298, 298)
    QTest.mouseMove(host.window, grab)
    QTest.mousePress(host.window, Qt.MouseButton.LeftButton, NONE, grab)
    QTest.mouseMove(host.window, grab + QPoint(30, 30))
    assert item.rect() == QRectF(0, 0, 130, 130)
    host.key(Qt.Key.Key_Escape)
    assert item.rect() == QRectF(0, 0, 100, 100)
    [(before, after, gesture)] = signals.named("finished")
    assert (before, after, gesture.zone(), gesture.cancelled()) == (START, START, zelvo.hzBottomRight, True)
    # The rest of the drag changes nothing.
    QTest.mouseMove(host.window, grab + QPoint(60, 60))
    QTest.mouseRelease(host.window, Qt.MouseButton.LeftButton, NONE, grab + QPoint(60, 60))
    assert item.rect() == QRectF(0, 0, 100, 100) and item.pos() == AT
    assert len(signals.named("finished")) == 1


def not_wider_than_120(proposed, gesture):
    return QRectF(proposed.x(), proposed.y(), min(proposed.width(), 120), proposed.height())


def widen_by_50(host, item):
    # By the middle-right box, pressed 2 pixels inside its point.
    r = item.rect().translated(item.pos())
    grab = host.at(r.right() - 2, r.center().y())
    host.drag(grab, grab + QPoint(50, 0))


def test_filter_has_the_last_word(host):
    item = host.add()
    item.setEnabledBoxes(zelvo.Boxes.hzMiddleRight)
    calls = []

    def record_and_clamp(proposed, gesture):
        calls.append((type(proposed), gesture.zone(), gesture.startBounds()))
        return not_wider_than_120(proposed, gesture)

    item.setBoundsFilter(record_and_clamp)
    del record_and_clamp  # the item's reference is enough
    gc.collect()
    widen_by_50(host, item)
    assert item.rect() == QRectF(0, 0, 120, 100)
    # Each step of the drag, in the parent's coordinates, as a QRectF.
    assert calls and all(call == (QRectF, zelvo.hzMiddleRight, QRect(200, 200, 100, 100)) for call in calls)
    # Moves go through it too, and None removes it.
    item.setBoundsFilter(lambda proposed, gesture: proposed.translated(0, 300 - proposed.top()))
    host.drag(host.at(250, 250), host.at(260, 250))
    assert item.pos() == QPointF(210, 300)
    item.setBoundsFilter(None)
    item.setPos(AT)
    widen_by_50(host, item)
    assert item.rect() == QRectF(0, 0, 170, 100)


def raises(proposed, gesture):
    raise ValueError("no bounds today")


def returns_a_qrect(proposed, gesture):
    return proposed.toRect()


def returns_nan(proposed, gesture):
    return QRectF(math.nan, 0, 10, 10)


# A failure goes to sys.unraisablehook, naming the filter, and each step applies the proposal.
@pytest.mark.parametrize("failing, error, message", [
    pytest.param(raises, ValueError, "no bounds today", id="raises"),
    pytest.param(returns_a_qrect, TypeError, "the bounds filter returned QRect, not QRectF", id="returns a QRect"),
    pytest.param(returns_nan, ValueError, "the bounds filter returned a QRectF that is not finite", id="returns NaN"),
])
def test_failing_filter_is_reported_and_the_proposal_applied(host, monkeypatch, failing, error, message):
    reports = []
    monkeypatch.setattr(sys, "unraisablehook",
                        lambda report: reports.append((type(report.exc_value), str(report.exc_value), report.object)))
    item = host.add()
    item.setEnabledBoxes(zelvo.Boxes.hzMiddleRight)
    item.setBoundsFilter(failing)
    widen_by_50(host, item)
    assert reports and set(reports) == {(error, message, failing)}
    assert item.rect() == QRectF(0, 0, 150, 100) and item.pos() == AT
    # The failure left no exception behind for the code that runs next.
    assert sys.exc_info() == (None, None, None)


class Held:
    """What a filter holds, watched with a weak reference."""


def by_sip_delete(scene):
    sip.delete(scene)


def by_delete_later(scene):
    # Deleted in an event loop, which runs with the GIL released; the quit is queued after it.
    scene.deleteLater()
    loop = QEventLoop()
    QMetaObject.invokeMethod(loop, "quit", Qt.ConnectionType.QueuedConnection)
    loop.exec()


@pytest.mark.parametrize("delete", [by_sip_delete, by_delete_later], ids=["sip.delete", "deleteLater"])
def test_item_owned_by_its_scene_and_marked_deleted_with_it(host, delete):
    item = host.add(Item.skCirc)
    held = Held()
    item.setBoundsFilter(lambda proposed, gesture, held=held: proposed)
    filter_alive = weakref.ref(held)
    destroyed = []
    item.destroyed.connect(lambda: destroyed.append(True))
    item.rectChanged.connect(lambda rect: None)
    del held
    assert not sip.ispyowned(item)
    wrapper = weakref.ref(item)
    del item
    gc.collect()
    # The scene keeps it, and with it its Python object, which still works.
    item = wrapper()
    assert item is not None and item.kind() is Item.skCirc

    sip.delete(host.view)
    delete(host.scene)
    assert destroyed == [True] and sip.isdeleted(item) and sip.isdeleted(host.scene)
    with pytest.raises(RuntimeError, match="has been deleted"):
        item.rect()
    gc.collect()
    assert filter_alive() is None


def test_parent_item_owns_its_children(host):
    parent = host.add(Item.skRect)
    parent.setRect(0, 0, 300, 300)
    child = Item(Item.skSquare, parent)
    child.setPos(20, 20)
    assert child.parentItem() is parent and not sip.ispyowned(child)
    address = sip.unwrapinstance(child)
    # Its Python object goes, the item stays: Qt gives it back as a new TZelvoShapeItem object.
    sip.transferto(child, None)
    wrapper = weakref.ref(child)
    del child
    gc.collect()
    assert wrapper() is None
    [child] = parent.childItems()
    assert type(child) is Item and sip.unwrapinstance(child) == address
    assert (child.kind(), child.pos()) == (Item.skSquare, QPointF(20, 20))
    assert [type(found) for found in host.scene.items()] == [Item, Item]
    # Taken out of the scene, the parent is Python's again and takes its child with it.
    host.scene.removeItem(parent)
    assert sip.ispyowned(parent)
    destroyed = []
    child.destroyed.connect(lambda: destroyed.append(True))
    del parent
    gc.collect()
    assert destroyed == [True] and sip.isdeleted(child)


def test_item_without_scene_or_parent_is_pythons(app):
    item = Item(Item.skEllipse)
    assert sip.ispyowned(item)
    destroyed = []
    item.destroyed.connect(lambda: destroyed.append(True))
    del item
    gc.collect()
    assert destroyed == [True]


def test_interpreter_exits_with_filters_set(app, exits_cleanly):
    # Released as the interpreter finishes, or never where C++ keeps the scene: either way
    # without a crash or a report.
    exits_cleanly(
        "from PyQt6 import sip\n"
        "from PyQt6.QtWidgets import QApplication, QGraphicsScene\n"
        "import zelvo\n"
        "app = QApplication([])\n"
        "scene, kept = QGraphicsScene(), QGraphicsScene()\n"
        "sip.transferto(kept, None)\n"
        "items = [zelvo.TZelvoShapeItem(zelvo.TZelvoShapeItem.skRect) for _ in range(3)]\n"
        "scene.addItem(items[0])\n"
        "kept.addItem(items[1])\n"
        "for item in items:\n"
        "    item.setBoundsFilter(lambda proposed, gesture, item=item: proposed)\n")


class Counting(Item):
    """Sees the presses and position changes first and hands each on."""

    def __init__(self, kind):
        super().__init__(kind)
        self.presses = 0
        self.moves = []

    def mousePressEvent(self, event):
        self.presses += 1
        super().mousePressEvent(event)

    def itemChange(self, change, value):
        result = super().itemChange(change, value)
        if change == QGraphicsItem.GraphicsItemChange.ItemPositionChange:
            self.moves.append((QPointF(value), QPointF(result)))
        return result


def test_subclass_hands_events_to_the_item(host):
    item = host.add(Item.skRect, Counting)
    item.setSnapGrid(25)
    grab = host.at(298, 298)
    host.drag(grab, grab + QPoint(20, 10))
    # super() reaches the item's own gestures, not QGraphicsItem's, which would move it.
    assert item.rect() == QRectF(0, 0, 125, 100) and item.pos() == AT
    host.drag(host.at(250, 250), host.at(264, 250))
    assert item.presses == 2
    # The item's itemChange snapped the user's move to the grid.
    assert item.pos() == QPointF(225, 200) and item.moves[-1][1] == QPointF(225, 200)
    assert host.scene.items() == [item] and type(host.scene.items()[0]) is Counting
