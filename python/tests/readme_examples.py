"""Every ```python block of README.md and of the guides (docs/*.md) runs as written, and
every name the pages give the module exists.  Run by CTest as PythonReadmeTest
(python/tests/CMakeLists.txt), not by PythonModuleTest: a name of its own says at once that
a page is at fault.

Each block runs in this process, in a namespace of its own, with the session's QApplication
(conftest's app fixture) and what the pages' text takes as given, as their C++ examples do
(tests/readme/ReadmeSnippetPrelude.h): parent_widget, a shown widget to put a control in,
and shape, the rectangle control the first example makes.  So that a block written as a
whole program runs to its end: QApplication(...) gives back the session's application, and
exec() of an application, event loop, dialog or menu returns at once, as if closed at
once; sys.exit(0) at the end is a success.  A block is compiled under its page's path with
its own line numbers, so a failure names the page's line."""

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

ROOT = Path(__file__).resolve().parents[2]
# The README and every guide; a guide added later is run without a change here.
PAGES = [ROOT / "README.md"] + sorted((ROOT / "docs").glob("*.md"))
TEXTS = {page: page.read_text(encoding="utf-8") for page in PAGES}
PYTHON_GUIDE = ROOT / "docs" / "python.md"


def page_name(page):
    return page.relative_to(ROOT).as_posix()


def python_blocks(page):
    """(page, line of the opening fence, the code) for each ```python block of page, but for
    a block whose fence follows the line <!-- snippet: not compiled --> (as for C++)."""
    blocks, start, code, last_text, skip = [], None, [], "", False
    for number, line in enumerate(TEXTS[page].splitlines(), start=1):
        if start is None:
            if re.fullmatch(r"\s*```python\s*", line):
                start, code = number, []
                skip = re.fullmatch(r"\s*<!-- snippet: not compiled -->\s*", last_text) is not None
            elif line.strip():
                last_text = line
        elif re.fullmatch(r"\s*```\s*", line):
            if not skip:
                blocks.append((page, start, textwrap.dedent("\n".join(code))))
            start, last_text = None, line
        else:
            code.append(line)
    assert start is None, f"{page_name(page)}:{start}: the ```python block is never closed"
    return blocks


BLOCKS = [block for page in PAGES for block in python_blocks(page)]


def test_pages_have_python_blocks():
    """The README's first program and the Python guide at least."""
    pages = {page for page, _, _ in BLOCKS}
    assert ROOT / "README.md" in pages, "README.md has no ```python block"
    assert PYTHON_GUIDE in pages, f"{page_name(PYTHON_GUIDE)} has no ```python block"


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


def raised_at(error, page, line):
    """The page's line where error was raised, or the block's own line when it was elsewhere."""
    if isinstance(error, SyntaxError) and error.filename == str(page):
        return error.lineno
    lines = [frame.lineno for frame in traceback.extract_tb(error.__traceback__) if frame.filename == str(page)]
    return lines[-1] if lines else line


@pytest.mark.parametrize("page, line, code", BLOCKS, ids=[f"{page_name(page)}:{line}" for page, line, _ in BLOCKS])
def test_python_block_runs(page, line, code, no_waiting, window):
    namespace = {"__name__": "__main__", "parent_widget": window, "shape": zelvo.TZelvoRect(window)}
    try:
        # Padded so that the code's line numbers are the page's own.
        exec(compile("\n" * line + code, str(page), "exec"), namespace)
    except SystemExit as exit:
        if exit.code not in (None, 0):
            pytest.fail(f"{page_name(page)}:{line}: the ```python block there exits with {exit.code!r}")
    except Exception as error:
        pytest.fail(f"{page_name(page)}:{raised_at(error, page, line)}: the ```python block at line {line} raises "
                    f"{type(error).__name__}: {error}")
    finally:
        namespace.clear()
    QCoreApplication.processEvents()


def test_expressions_of_the_module_hold():
    """Inline code that starts with zelvo. (zelvo.clSkyBlue, zelvo.fsBold | zelvo.fsItalic,
    zelvo.psDash is zelvo.TPenStyle.psDash), on any page, evaluates, and to something true."""
    spans = [(page, span) for page in PAGES for span in re.findall(r"`(zelvo\.[^`]+)`", TEXTS[page])]
    assert any(page == PYTHON_GUIDE for page, _ in spans)
    for page, span in spans:
        try:
            value = eval(span, {"zelvo": zelvo})
        except Exception as error:
            pytest.fail(f"{page_name(page)}: `{span}` raises {type(error).__name__}: {error}")
        assert value is not False, f"{page_name(page)}: `{span}` is False"


def test_python_guide_type_names_exist():
    """The classes, enumerations and sets the Python guide names, TFontStyles and TAnchors
    among them, are module attributes; a set is its flag type."""
    names = set(re.findall(r"`(T[A-Z]\w*)(?:\(\))?`", TEXTS[PYTHON_GUIDE]))
    assert {"TZelvoRect", "TFontStyles", "TAnchors"} <= names
    missing = sorted(name for name in names if not hasattr(zelvo, name))
    assert not missing, f"{page_name(PYTHON_GUIDE)} names what the module lacks: {', '.join(missing)}"
    assert isinstance(zelvo.fsBold | zelvo.fsItalic, zelvo.TFontStyles)
    assert isinstance(zelvo.akLeft | zelvo.akBottom, zelvo.TAnchors)
    font = zelvo.TFont()
    font.SetStyle(zelvo.TFontStyles.fsBold | zelvo.TFontStyles.fsUnderline)
    assert font.Style() == zelvo.fsBold | zelvo.fsUnderline
