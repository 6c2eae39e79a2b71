"""Every ```python block of README.md runs as written, and every name the README gives the
module exists.  Run by CTest as PythonReadmeTest (python/tests/CMakeLists.txt), not by
PythonModuleTest: a name of its own says at once that the README is at fault.

Each block runs in this process, in a namespace of its own, with the session's QApplication
(conftest's app fixture) and what the README's text takes as given, as its C++ examples do
(tests/readme/ReadmeSnippetPrelude.h): parent_widget, a shown widget to put a control in,
and shape, the rectangle control the first example makes.  So that a block written as a
whole program runs to its end: QApplication(...) gives back the session's application, and
exec() of an application, event loop, dialog or menu returns at once, as if closed at
once; sys.exit(0) at the end is a success.  A block is compiled under README.md's path with
its own line numbers, so a failure names README's line."""

import re
import textwrap
import traceback
from pathlib import Path

import pytest
import PyQt6.QtWidgets
from PyQt6.QtCore import QCoreApplication, QEventLoop
from PyQt6.QtGui import QGuiApplication
from PyQt6.QtWidgets import QApplication, QDialog, QMenu

import zelvo

README = Path(__file__).resolve().parents[2] / "README.md"
README_TEXT = README.read_text(encoding="utf-8")


def python_blocks():
    """(line of the opening fence, the code) for each ```python block."""
    blocks, start, code = [], None, []
    for number, line in enumerate(README_TEXT.splitlines(), start=1):
        if start is None:
            if re.fullmatch(r"\s*```python\s*", line):
                start, code = number, []
        elif re.fullmatch(r"\s*```\s*", line):
            blocks.append((start, textwrap.dedent("\n".join(code))))
            start = None
        else:
            code.append(line)
    assert start is None, f"README.md:{start}: the ```python block is never closed"
    return blocks


BLOCKS = python_blocks()


def test_readme_has_python_blocks():
    assert BLOCKS, "README.md has no ```python block"


@pytest.fixture
def no_waiting(app, monkeypatch):
    """exec() returns at once, and constructing a QApplication gives back the one there is."""
    for cls in (QCoreApplication, QGuiApplication, QApplication, QEventLoop):
        monkeypatch.setattr(cls, "exec", lambda *args: 0)
    monkeypatch.setattr(QDialog, "exec", lambda self: QDialog.DialogCode.Rejected.value)
    monkeypatch.setattr(QMenu, "exec", lambda *args: None)

    class ExistingApplication(QApplication):
        def __new__(cls, *args, **kwargs):
            return app

    monkeypatch.setattr(PyQt6.QtWidgets, "QApplication", ExistingApplication)
    return app


def raised_at(error, line):
    """README's line where error was raised, or the block's own line when it was elsewhere."""
    if isinstance(error, SyntaxError) and error.filename == str(README):
        return error.lineno
    lines = [frame.lineno for frame in traceback.extract_tb(error.__traceback__) if frame.filename == str(README)]
    return lines[-1] if lines else line


@pytest.mark.parametrize("line, code", BLOCKS, ids=[f"README.md:{line}" for line, _ in BLOCKS])
def test_python_block_runs(line, code, no_waiting, window):
    namespace = {"__name__": "__main__", "parent_widget": window, "shape": zelvo.TZelvoRect(window)}
    try:
        # Padded so that the code's line numbers are README's own.
        exec(compile("\n" * line + code, str(README), "exec"), namespace)
    except SystemExit as exit:
        if exit.code not in (None, 0):
            pytest.fail(f"README.md:{line}: the ```python block there exits with {exit.code!r}")
    except Exception as error:
        pytest.fail(f"README.md:{raised_at(error, line)}: the ```python block at line {line} raises "
                    f"{type(error).__name__}: {error}")
    finally:
        namespace.clear()
    QCoreApplication.processEvents()


def python_section():
    start = README_TEXT.index("## In Python programs")
    end = README_TEXT.find("\n## ", start + 1)
    return README_TEXT[start:end if end >= 0 else None]


def test_readme_expressions_of_the_module_hold():
    """Inline code that starts with zelvo. (zelvo.clSkyBlue, zelvo.fsBold | zelvo.fsItalic,
    zelvo.psDash is zelvo.TPenStyle.psDash) evaluates, and to something true."""
    spans = re.findall(r"`(zelvo\.[^`]+)`", README_TEXT)
    assert spans
    for span in spans:
        try:
            value = eval(span, {"zelvo": zelvo})
        except Exception as error:
            pytest.fail(f"README.md: `{span}` raises {type(error).__name__}: {error}")
        assert value is not False, f"README.md: `{span}` is False"


def test_readme_type_names_exist():
    """The classes, enumerations and sets the Python section names, TFontStyles and
    TAnchors among them, are module attributes; a set is its flag type."""
    names = set(re.findall(r"`(T[A-Z]\w*)(?:\(\))?`", python_section()))
    assert {"TZelvoRect", "TFontStyles", "TAnchors"} <= names
    missing = sorted(name for name in names if not hasattr(zelvo, name))
    assert not missing, f"README.md names what the module lacks: {', '.join(missing)}"
    assert isinstance(zelvo.fsBold | zelvo.fsItalic, zelvo.TFontStyles)
    assert isinstance(zelvo.akLeft | zelvo.akBottom, zelvo.TAnchors)
    font = zelvo.TFont()
    font.SetStyle(zelvo.TFontStyles.fsBold | zelvo.TFontStyles.fsUnderline)
    assert font.Style() == zelvo.fsBold | zelvo.fsUnderline
