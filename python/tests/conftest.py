"""One QApplication for the session, offscreen unless a platform is chosen, and a shown
parent window for the controls under test."""

import os
import subprocess
import sys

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


@pytest.fixture
def exits_cleanly(tmp_path):
    """Runs a script's text in an interpreter of its own: it must end without an error, even
    one that Python only reports as it finishes."""

    def run(text):
        script = tmp_path / "alone.py"
        script.write_text(text)
        result = subprocess.run([sys.executable, str(script)], capture_output=True, text=True)
        assert result.returncode == 0, result.stderr
        assert "Traceback" not in result.stderr and "Exception ignored" not in result.stderr, result.stderr

    return run
