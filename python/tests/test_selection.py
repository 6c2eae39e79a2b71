"""The selection in Python: set by code and read back, changed by clicks, Ctrl-clicks and a
rubber band, its group drag reported by one sizingFinished whose shapes are the Python
objects of their kinds, shapes that go leave it, and it belongs to its parent as a QObject
does: it dies with the parent, and its Python object then says so."""

import gc
import weakref

import pytest
from PyQt6 import sip
from PyQt6.QtCore import QEvent, QEventLoop, QMetaObject, QObject, QPoint, QRect, Qt
from PyQt6.QtGui import QPalette
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QWidget

import zelvo

NONE = Qt.KeyboardModifier.NoModifier
CTRL = Qt.KeyboardModifier.ControlModifier
RECT = QRect(40, 40, 80, 60)
CIRC = QRect(200, 40, 80, 80)
BOTH = QRect(40, 40, 240, 80)
EMPTY = QPoint(150, 250)


class Area:
    """A widget filling the shown window, with a rectangle and a circle in it, the pointer away."""

    def __init__(self, window):
        QTest.mouseMove(window.windowHandle(), QPoint(399, 299))
        self.window = window
        self.widget = QWidget(window)
        self.widget.setGeometry(window.rect())
        self.rect = zelvo.TZelvoRect(self.widget)
        self.rect.SetGeometry(RECT)
        self.circ = zelvo.TZelvoCirc(self.widget)
        self.circ.SetGeometry(CIRC)
        self.widget.show()
        self.highlight = self.widget.palette().color(QPalette.ColorRole.Highlight)

    def looks_selected(self, shape):
        # A selected shape has an outline in the highlight colour along its bounds.
        return shape.grab().toImage().pixelColor(shape.width() // 4, 0) == self.highlight

    def click(self, at, modifiers=NONE):
        handle = self.window.windowHandle()
        QTest.mouseMove(handle, at)
        QTest.mouseClick(handle, Qt.MouseButton.LeftButton, modifiers, at)

    def drag(self, grab, target):
        handle = self.window.windowHandle()
        QTest.mouseMove(handle, grab)
        QTest.mousePress(handle, Qt.MouseButton.LeftButton, NONE, grab)
        QTest.mouseMove(handle, target)
        QTest.mouseRelease(handle, Qt.MouseButton.LeftButton, NONE, target)


@pytest.fixture
def area(window):
    return Area(window)


@pytest.fixture
def selection(area):
    return zelvo.TZelvoSelection(area.widget, area.widget)


def test_set_by_code_and_read_back(area, selection):
    changes = []
    selection.selectionChanged.connect(lambda: changes.append(selection.shapes()))
    assert selection.area() is area.widget
    assert (selection.shapes(), selection.bounds()) == ([], QRect())

    selection.setShapes([area.circ, area.rect])
    # The objects Python made, in the order given, and the union of their bounds.
    assert changes == [[area.circ, area.rect]]
    assert [type(shape) for shape in selection.shapes()] == [zelvo.TZelvoCirc, zelvo.TZelvoRect]
    assert selection.bounds() == BOTH
    assert selection.isSelected(area.rect) and selection.isSelected(area.circ)
    assert area.looks_selected(area.rect) and area.looks_selected(area.circ)

    selection.deselect(area.circ)
    assert selection.shapes() == [area.rect] and selection.bounds() == RECT
    assert not selection.isSelected(area.circ) and not area.looks_selected(area.circ)
    # A shape of another widget is left out.
    elsewhere = zelvo.TZelvoEllipse(area.window)
    selection.select(elsewhere)
    selection.setShapes([elsewhere, area.circ])
    assert selection.shapes() == [area.circ]
    assert not area.looks_selected(area.rect) and not area.looks_selected(elsewhere)
    selection.clear()
    assert (selection.shapes(), selection.bounds()) == ([], QRect())
    assert changes[1:] == [[area.rect], [area.circ], []]


@pytest.mark.parametrize("call, message", [
    pytest.param(lambda s, a: s.setShapes([a.circ, None]), "index 1 is None", id="None in setShapes"),
    pytest.param(lambda s, a: s.setShapes([a.circ, a.widget]), "index 1 has type 'QWidget'",
                 id="a widget in setShapes"),
    pytest.param(lambda s, a: s.setShapes(a.circ), "setShapes", id="a shape for the list"),
    pytest.param(lambda s, a: s.select(None), "select", id="select(None)"),
    pytest.param(lambda s, a: s.deselect(a.widget), "deselect", id="deselect(a widget)"),
    pytest.param(lambda s, a: s.isSelected(None), "isSelected", id="isSelected(None)"),
    pytest.param(lambda s, a: zelvo.TZelvoSelection(None), "TZelvoSelection", id="no area"),
])
def test_bad_input_raises_and_changes_nothing(area, selection, call, message):
    selection.setShapes([area.rect])
    changes = []
    selection.selectionChanged.connect(lambda: changes.append(True))
    with pytest.raises(TypeError, match=message):
        call(selection, area)
    assert (selection.shapes(), changes) == ([area.rect], [])


def band(area):
    area.drag(QPoint(10, 10), QPoint(390, 200))


# (selected before, what the user does, selected after)
@pytest.mark.parametrize("before, act, after", [
    pytest.param(["rect", "circ"], lambda a: a.click(RECT.center()), ["rect"], id="click on one of two"),
    pytest.param(["rect"], lambda a: a.click(CIRC.center()), ["circ"], id="click on another"),
    pytest.param(["rect"], lambda a: a.click(CIRC.center(), CTRL), ["rect", "circ"], id="Ctrl-click adds"),
    pytest.param(["rect", "circ"], lambda a: a.click(RECT.center(), CTRL), ["circ"], id="Ctrl-click removes"),
    pytest.param(["rect", "circ"], lambda a: a.click(EMPTY), [], id="click on the empty area"),
    pytest.param(["rect", "circ"], lambda a: a.click(EMPTY, CTRL), ["rect", "circ"], id="Ctrl-click on it"),
    # Off the disc and its boxes, inside the circle's bounds, the press reaches the area.
    pytest.param(["circ"], lambda a: a.click(CIRC.topLeft() + QPoint(3, 20)), [], id="click off the disc"),
    pytest.param([], band, ["rect", "circ"], id="rubber band"),
])
def test_the_user_changes_the_selection(area, selection, before, act, after):
    selection.setShapes([getattr(area, name) for name in before])
    act(area)
    assert selection.shapes() == [getattr(area, name) for name in after]
    for name in ("rect", "circ"):
        assert area.looks_selected(getattr(area, name)) is (name in after), name


def test_drag_of_a_selected_body_moves_both_as_one_gesture(area, selection):
    started, finished, own = [], [], []
    selection.sizingStarted.connect(lambda bounds, gesture: started.append((QRect(bounds), gesture.zone())))
    selection.sizingFinished.connect(
        lambda shapes, before, after, gesture: finished.append((shapes, before, after, gesture.zone())))
    for shape in (area.rect, area.circ):
        shape.sizingStarted.connect(lambda bounds: own.append("started"))
        shape.sizingFinished.connect(lambda before, after: own.append("finished"))
    selection.setShapes([area.rect, area.circ])

    area.drag(RECT.center(), RECT.center() + QPoint(30, 20))

    moved = [RECT.translated(30, 20), CIRC.translated(30, 20)]
    assert [area.rect.geometry(), area.circ.geometry()] == moved
    assert started == [(BOTH, zelvo.hzBody)]
    assert len(finished) == 1
    shapes, before, after, zone = finished[0]
    # The shapes are the objects Python made, of their own classes, not TZelvoSizingShape.
    assert shapes[0] is area.rect and shapes[1] is area.circ and len(shapes) == 2
    assert (before, after, zone) == ([RECT, CIRC], moved, zelvo.hzBody)
    # The shapes' own pairs stay silent, so that an undo stack gets one step.
    assert own == []
    assert selection.shapes() == [area.rect, area.circ] and selection.bounds() == BOTH.translated(30, 20)


def test_shapes_made_in_cpp_come_as_their_own_classes(window):
    # A form's children have no Python object until the selection hands them out.
    QTest.mouseMove(window.windowHandle(), QPoint(399, 299))
    root = zelvo.ReadComponent(
        "object area: TZelvoRect\n  Width = 400\n  Height = 300\n"
        "  object circle: TZelvoCirc\n    Left = 200\n    Top = 40\n    Width = 80\n    Height = 80\n  end\n"
        "  object ellipse: TZelvoEllipse\n    Left = 40\n    Top = 40\n    Width = 120\n    Height = 60\n  end\n"
        "end\n", window)
    root.show()
    selection = zelvo.TZelvoSelection(root, root)
    handle = window.windowHandle()
    for at in (QPoint(240, 80), QPoint(100, 70)):
        QTest.mouseClick(handle, Qt.MouseButton.LeftButton, CTRL, at)
    shapes = selection.shapes()
    assert [(type(shape), shape.objectName()) for shape in shapes] == [
        (zelvo.TZelvoCirc, "circle"), (zelvo.TZelvoEllipse, "ellipse")]
    assert selection.shapes() == shapes
    assert selection.bounds() == QRect(40, 40, 240, 80)


class CountingSelection(zelvo.TZelvoSelection):
    """Sees the area's presses first and hands every event on."""

    def __init__(self, area, parent):
        super().__init__(area, parent)
        self.presses = 0

    def eventFilter(self, watched, event):
        self.presses += event.type() == QEvent.Type.MouseButtonPress
        return super().eventFilter(watched, event)


def test_subclass_hands_events_to_the_selection(area):
    selection = CountingSelection(area.widget, area.widget)
    area.click(RECT.center())
    area.click(CIRC.center(), CTRL)
    # super() reaches the selection's own filter, not QObject's, which would select nothing.
    assert selection.presses == 2
    assert selection.shapes() == [area.rect, area.circ]


def by_sip_delete(area, shape):
    sip.delete(shape)


def by_delete_later(area, shape):
    # Deleted in an event loop, which runs with the GIL released; the quit is queued after it.
    shape.deleteLater()
    loop = QEventLoop()
    QMetaObject.invokeMethod(loop, "quit", Qt.ConnectionType.QueuedConnection)
    loop.exec()


def by_hide(area, shape):
    shape.hide()


def by_reparent(area, shape):
    shape.setParent(area.window)


@pytest.mark.parametrize("leave", [by_sip_delete, by_delete_later, by_hide, by_reparent],
                         ids=["sip.delete", "deleteLater", "hidden", "reparented"])
def test_a_shape_that_goes_leaves_the_selection(area, selection, leave):
    selection.setShapes([area.rect, area.circ])
    changes = []
    selection.selectionChanged.connect(lambda: changes.append(selection.shapes()))
    leave(area, area.circ)
    assert changes == [[area.rect]]
    assert selection.shapes() == [area.rect] and selection.bounds() == RECT
    # What is left still moves with the mouse.
    area.drag(RECT.center(), RECT.center() + QPoint(10, 0))
    assert area.rect.geometry() == RECT.translated(10, 0)


def separate_parent(area):
    return QObject()


def area_as_parent(area):
    return area.widget


@pytest.mark.parametrize("parent_of", [separate_parent, area_as_parent], ids=["separate parent", "the area"])
def test_selection_belongs_to_its_parent(area, parent_of):
    parent = parent_of(area)
    selection = zelvo.TZelvoSelection(area.widget, parent)
    assert not sip.ispyowned(selection)
    selection.setShapes([area.rect, area.circ])
    alive = weakref.ref(selection)
    del selection
    gc.collect()
    # The parent keeps it, and with it its Python object, which still works.
    selection = alive()
    assert selection is not None and selection.shapes() == [area.rect, area.circ]
    area.click(CIRC.center())
    assert selection.shapes() == [area.circ]

    sip.delete(parent)
    assert sip.isdeleted(selection)
    with pytest.raises(RuntimeError, match="has been deleted"):
        selection.shapes()
    if parent_of is separate_parent:
        # The shapes are left unselected, and clicks no longer select.
        assert not area.looks_selected(area.circ)
        area.click(RECT.center())
        assert not area.looks_selected(area.rect)
    del selection
    gc.collect()
    assert alive() is None


@pytest.mark.parametrize("first", ["selection", "area"], ids=["selection collected", "area deleted first"])
def test_selection_without_a_parent_is_pythons(area, first):
    selection = zelvo.TZelvoSelection(area.widget)
    assert sip.ispyowned(selection)
    selection.setShapes([area.rect, area.circ])
    alive = weakref.ref(selection)
    if first == "area":
        sip.delete(area.widget)
        # Only watched: the area's death leaves a selection of nothing, on nothing.
        assert not sip.isdeleted(selection)
        assert (selection.area(), selection.shapes(), selection.bounds()) == (None, [], QRect())
        selection.clear()
    del selection
    gc.collect()
    assert alive() is None
    if first == "selection":
        # Deleted with its Python object: the shapes unselected, the group's frame gone.
        assert not area.looks_selected(area.rect) and not area.looks_selected(area.circ)
        assert area.widget.findChildren(zelvo.TZelvoSizingShape) == [area.rect, area.circ]
        area.click(RECT.center())
        assert not area.looks_selected(area.rect)
