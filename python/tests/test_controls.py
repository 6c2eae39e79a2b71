"""The controls as PyQt6 widgets: made with a parent and found among its children, owned by
it, painted with their pens, and dragged with the mouse, raising their signals."""

import gc

import pytest
from PyQt6 import sip
from PyQt6.QtCore import QPoint, QRect, Qt
from PyQt6.QtGui import QColor
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QWidget

import zelvo
from conftest import BACKGROUND, KINDS


def made_in_python(kind, parent):
    return kind(parent)


def read_from_form_text(kind, parent):
    return zelvo.ReadComponent(f"object shape: {kind.__name__}\nend\n", parent)


@pytest.mark.parametrize("kind", KINDS, ids=lambda kind: kind.__name__)
@pytest.mark.parametrize("make", [made_in_python, read_from_form_text])
def test_child_of_its_parent(app, kind, make):
    parent = QWidget()
    shape = make(kind, parent)
    shape.SetBounds(10, 20, 60, 60)
    assert not sip.ispyowned(shape)
    # Python's reference goes; the parent keeps the control and hands it out as its own class.
    del shape
    gc.collect()
    children = parent.findChildren(QWidget)
    assert [type(child) for child in children] == [kind]
    child = children[0]
    assert (child.Left(), child.Top(), child.Width(), child.Height()) == (10, 20, 60, 60)
    assert child.geometry() == QRect(10, 20, 60, 60)
    # Deleting the parent deletes the control.
    sip.delete(parent)
    assert sip.isdeleted(child)


def pixels_of(widget, color):
    image = widget.grab().toImage()
    return sum(image.pixelColor(x, y) == color for y in range(image.height()) for x in range(image.width()))


@pytest.mark.parametrize("kind", KINDS, ids=lambda kind: kind.__name__)
def test_pen_colour_is_painted(window, kind):
    shape = kind(window)
    shape.SetBounds(20, 20, 120, 80)
    shape.show()
    red = zelvo.ColorToQColor(zelvo.clRed)
    assert pixels_of(window, red) == 0
    shape.NormalPen().SetColor(zelvo.clRed)
    assert shape.NormalPen().Color() == zelvo.clRed
    # The outline, and nothing but the outline, turns red.
    outline = pixels_of(window, red)
    assert outline >= 2 * 80
    assert outline < 120 * 80 / 2


@pytest.mark.parametrize("alpha", [0x60, 255, 0])
def test_translucent_fill_blends(window, alpha):
    shape = zelvo.TZelvoRect(window)
    shape.SetBounds(20, 20, 100, 80)
    shape.show()
    fill = QColor(0xF0, 0x80, 0x10, alpha)
    shape.setProperty("normalBrushColor", fill)  # as Qt Designer sets it
    assert shape.property("normalBrushColor") == fill
    assert shape.NormalBrush().Alpha() == alpha
    got = window.grab().toImage().pixelColor(70, 60)
    for have, source, under in [(got.red(), fill.red(), BACKGROUND.red()),
                                (got.green(), fill.green(), BACKGROUND.green()),
                                (got.blue(), fill.blue(), BACKGROUND.blue())]:
        assert abs(have - (source * alpha + under * (255 - alpha)) / 255) <= 1


def drag(window, grab, target):
    handle = window.windowHandle()
    QTest.mouseMove(handle, grab)
    QTest.mousePress(handle, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, grab)
    QTest.mouseMove(handle, target)
    QTest.mouseRelease(handle, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, target)


# The rectangle at (100, 60, 120, 80); window coordinates.
@pytest.mark.parametrize("grab, target, grid, after", [
    pytest.param(QPoint(160, 100), QPoint(173, 105), 0, QRect(113, 65, 120, 80), id="move"),
    # The corner box follows the pointer.
    pytest.param(QPoint(219, 139), QPoint(240, 150), 0, QRect(100, 60, 140, 90), id="resize corner"),
    pytest.param(QPoint(160, 100), QPoint(173, 105), 8, QRect(112, 64, 120, 80), id="move on grid"),
])
def test_drag_raises_sizing_finished(window, grab, target, grid, after):
    QTest.mouseMove(window.windowHandle(), QPoint(399, 299))
    shape = zelvo.TZelvoRect(window)
    shape.SetBounds(100, 60, 120, 80)
    shape.SetSnapGrid(grid)
    shape.show()
    started, finished, changed = [], [], []
    shape.sizingStarted.connect(lambda bounds: started.append(QRect(bounds)))
    shape.sizingFinished.connect(lambda before, after: finished.append((QRect(before), QRect(after))))
    shape.boundsChanged.connect(lambda bounds: changed.append(QRect(bounds)))
    drag(window, grab, target)
    before = QRect(100, 60, 120, 80)
    assert started == [before]
    assert finished == [(before, after)]
    assert changed[-1] == after
    assert shape.geometry() == after


class RecordingRect(zelvo.TZelvoRect):
    """A Python subclass that reimplements event handlers and passes the events on."""

    def __init__(self, parent):
        super().__init__(parent)
        self.events = []

    def paintEvent(self, event):
        self.events.append("paint")
        super().paintEvent(event)

    def mousePressEvent(self, event):
        self.events.append("press")
        super().mousePressEvent(event)


def test_subclass_passes_events_on(window):
    QTest.mouseMove(window.windowHandle(), QPoint(399, 299))
    shape = RecordingRect(window)
    shape.SetBounds(100, 60, 120, 80)
    shape.NormalPen().SetColor(zelvo.clRed)
    shape.show()
    assert pixels_of(window, zelvo.ColorToQColor(zelvo.clRed)) > 0
    drag(window, QPoint(160, 100), QPoint(170, 110))
    assert shape.geometry() == QRect(110, 70, 120, 80)
    assert "paint" in shape.events and "press" in shape.events
