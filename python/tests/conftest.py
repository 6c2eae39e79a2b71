"""One QApplication for the session, offscreen unless a platform is chosen, and a shown
parent window for the controls under test."""

import os

import pytest

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

from PyQt6 import sip  # noqa: E402
from PyQt6.QtGui import QColor, QPalette  # noqa: E402
from PyQt6.QtTest import QTest  # noqa: E402
from PyQt6.QtWidgets import QApplication, QWidget  # noqa: E402

import zelvo  # noqa: E402

KINDS = [zelvo.TZelvoRect, zelvo.TZelvoSquare, zelvo.TZelvoCirc, zelvo.TZelvoEllipse]
BACKGROUND = QColor(0x20, 0x40, 0x60)


@pytest.fixture(scope="session")
def app():
    return QApplication.instance() or QApplication([])


@pytest.fixture
def window(app):
    """A shown window with a known background; deleted, with its children, after the test."""
    parent = QWidget()
    parent.resize(400, 300)
    palette = parent.palette()
    palette.setColor(QPalette.ColorRole.Window, BACKGROUND)
    parent.setPalette(palette)
    parent.setAutoFillBackground(True)
    parent.show()
    assert QTest.qWaitForWindowExposed(parent)
    yield parent
    sip.delete(parent)
