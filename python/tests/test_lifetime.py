"""The pens, brushes, fonts and picture a control owns die with it: a Python object taken
from a control that C++ then deletes raises RuntimeError when touched, as PyQt's own
objects do, and never reaches the control that takes the freed memory next."""

import pytest
from PyQt6 import sip
from PyQt6.QtCore import QEventLoop, QMetaObject, Qt
from PyQt6.QtWidgets import QWidget

import zelvo
from conftest import KINDS

# Every getter that hands out an object the control owns; the kinds without one skip it.
GETTERS = ["NormalPen", "ActivePen", "NormalBoxPen", "ActiveBoxPen",
           "NormalBrush", "ActiveBrush", "NormalBoxBrush", "ActiveBoxBrush",
           "CustomCenterMark", "NormalDisplayFont", "ActiveDisplayFont"]

# Per class: what the test reads of an object, and an edit that changes it.
STATE = {
    zelvo.TPen: lambda pen: (pen.Color(), pen.Width(), pen.Style(), pen.Mode()),
    zelvo.TBrush: lambda brush: (brush.Color(), brush.Style()),
    zelvo.TFont: lambda font: (font.Name(), font.Size(), font.Color(), font.Style()),
    zelvo.TPicture: lambda picture: (picture.Width(), picture.Height(), picture.Data()),
}
# A picture's data: the graphic's storage tag, after its length, and the graphic.
MARK = b"\x03SVG" + b'<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"><rect width="6" height="4"/></svg>'
EDIT = {
    zelvo.TPen: lambda pen: pen.SetWidth(7),
    zelvo.TBrush: lambda brush: brush.SetColor(zelvo.clRed),
    zelvo.TFont: lambda font: font.SetSize(31),
    zelvo.TPicture: lambda picture: picture.SetData(MARK),
}


def parentless(kind):
    return kind(), None


def with_parent(kind):
    parent = QWidget()
    return kind(parent), parent


def by_delete_later(shape, parent):
    # Deleted in an event loop, which runs with the GIL released; the quit is queued after it.
    shape.deleteLater()
    loop = QEventLoop()
    QMetaObject.invokeMethod(loop, "quit", Qt.ConnectionType.QueuedConnection)
    loop.exec()


def by_sip_delete(shape, parent):
    sip.delete(shape)


def by_parent_deleted(shape, parent):
    sip.delete(parent)


# (how the control is made, how it is deleted)
DELETIONS = [
    pytest.param(parentless, by_delete_later, id="deleteLater"),
    pytest.param(parentless, by_sip_delete, id="sip.delete"),
    pytest.param(with_parent, by_delete_later, id="child deleteLater"),
    pytest.param(with_parent, by_parent_deleted, id="parent deleted"),
]


@pytest.mark.parametrize("make, delete", DELETIONS)
@pytest.mark.parametrize("kind, getter", [
    pytest.param(kind, getter, id=f"{kind.__name__}.{getter}")
    for kind in KINDS for getter in GETTERS if hasattr(kind, getter)])
def test_owned_object_dies_with_its_control(app, kind, getter, make, delete):
    shape, parent = make(kind)
    owned = getattr(shape, getter)()
    assert owned is getattr(shape, getter)()
    before = STATE[type(owned)](owned)
    delete(shape, parent)
    assert sip.isdeleted(shape)

    assert sip.isdeleted(owned)
    with pytest.raises(RuntimeError, match="has been deleted"):
        STATE[type(owned)](owned)
    with pytest.raises(RuntimeError, match="has been deleted"):
        EDIT[type(owned)](owned)

    # The next control, quite likely in the same memory, has its own object, untouched.
    fresh, _ = make(kind)
    now = getattr(fresh, getter)()
    assert now is not owned
    assert not sip.isdeleted(now)
    assert STATE[type(now)](now) == before
    EDIT[type(now)](now)
    assert STATE[type(now)](getattr(fresh, getter)()) != before
