"""Every published property through its getter and setter, and through form-file text;
the pens, brushes, fonts and picture a control owns; the enumerations and colours by
their C++ names."""

import gc
import weakref

import pytest
from PyQt6 import sip
from PyQt6.QtGui import QColor, QFont, QImage

import zelvo
from conftest import KINDS

READOUT_KINDS = [zelvo.TZelvoRect, zelvo.TZelvoSquare]

# (property, a value other than its default, the kinds that have it)
PROPERTIES = [
    ("Tag", 42, KINDS),
    ("Left", 31, KINDS),
    ("Top", -17, KINDS),
    ("Width", 64, KINDS),
    ("Height", 48, KINDS),
    ("Cursor", zelvo.crHandPoint, KINDS),
    ("Hint", "Drag me 'baby'", KINDS),
    ("HelpKeyword", "shapes", KINDS),
    ("HelpContext", 7, KINDS),
    ("ActiveBoxAnimation", True, KINDS),
    ("BoxSize", 9, KINDS),
    ("BoxPos", zelvo.dbpOutside, KINDS),
    ("AutoHideBoxes", True, KINDS),
    ("DisplayInfo", True, READOUT_KINDS),
    ("ActiveAnimation", True, KINDS),
    ("DefaultCursor", zelvo.crCross, KINDS),
    ("CenterMark", zelvo.cmXMark, KINDS),
    ("CenterMarkRadius", 12, KINDS),
    ("DisplayInfoFormat", "%w x %h", READOUT_KINDS),
    ("Anchors", zelvo.akLeft | zelvo.akBottom, KINDS),
    ("Align", zelvo.alClient, KINDS),
    ("ShowHint", True, KINDS),
    ("ParentShowHint", False, KINDS),
    ("KeyboardSizing", True, KINDS),
    ("SizingModifiers", True, KINDS),
    ("SnapGrid", 8, KINDS),
    ("SnapDistance", 4, KINDS),
    ("KeepInParent", True, KINDS),
]


@pytest.mark.parametrize("kind", KINDS, ids=lambda kind: kind.__name__)
@pytest.mark.parametrize("name, value, kinds", PROPERTIES, ids=[p[0] for p in PROPERTIES])
def test_property_round_trip(app, kind, name, value, kinds):
    if kind not in kinds:
        assert not hasattr(kind, "Set" + name)
        return
    shape = kind()
    getattr(shape, "Set" + name)(value)
    assert getattr(shape, name)() == value
    # Written as form text and read into a new control, the value comes back.
    text = zelvo.WriteComponent(shape)
    assert f"  {name} = " in text
    copy = zelvo.ReadComponent(text)
    assert type(copy) is kind
    assert getattr(copy, name)() == value


def test_owned_objects_round_trip(app):
    shape = zelvo.TZelvoRect()
    pen = shape.ActiveBoxPen()
    assert not sip.ispyowned(pen)
    pen.SetColor(zelvo.RGBColor(1, 2, 3))
    pen.SetWidth(3)
    pen.SetStyle(zelvo.psDash)
    pen.SetMode(zelvo.pmXor)
    pen.SetWidth(-1)  # refused: the pen keeps its width
    shape.NormalBoxBrush().SetStyle(zelvo.bsDiagCross)
    font = shape.ActiveDisplayFont()
    font.SetName("DejaVu Sans")
    font.SetSize(12)
    font.SetStyle(zelvo.fsBold | zelvo.fsUnderline)
    font.SetColor(zelvo.clBlack)
    font.SetCharset(zelvo.RUSSIAN_CHARSET)
    copy = zelvo.ReadComponent(zelvo.WriteComponent(shape))
    copied = copy.ActiveBoxPen()
    assert (copied.Color(), copied.Width(), copied.Style(), copied.Mode()) == (0x030201, 3, zelvo.psDash, zelvo.pmXor)
    assert copy.NormalBoxBrush().Style() == zelvo.TBrushStyle.bsDiagCross
    assert copy.ActiveDisplayFont().SameAs(font)
    assert copy.ActiveDisplayFont().Style() == zelvo.TFontStyle.fsBold | zelvo.TFontStyle.fsUnderline
    assert copy.ActiveDisplayFont().ToQFont().pixelSize() == 16  # 12 points at 96 pixels per inch


@pytest.mark.parametrize("owned", ["NormalPen", "ActiveBoxPen", "NormalBrush", "ActiveBoxBrush"])
def test_alpha_beside_the_colour(app, owned):
    shape = zelvo.TZelvoRect()
    style = getattr(shape, owned)()
    assert style.Alpha() == 255
    assert f"{owned}.Alpha" not in zelvo.WriteComponent(shape)  # opaque is not stored
    style.SetAlpha(128)
    style.SetColor(zelvo.clRed)  # a TColor leaves the alpha
    assert style.Alpha() == 128
    assert style.ToQColor() == QColor(255, 0, 0, 128)
    with pytest.raises(ValueError):
        style.SetAlpha(256)
    assert style.Alpha() == 128
    style.AssignQColor(QColor(1, 2, 3, 40))
    assert (style.Color(), style.Alpha()) == (zelvo.RGBColor(1, 2, 3), 40)
    text = zelvo.WriteComponent(shape)
    assert f"  {owned}.Alpha = 40\n" in text
    assert getattr(zelvo.ReadComponent(text), owned)().Alpha() == 40


def test_owned_object_keeps_its_control_alive(app):
    shape = zelvo.TZelvoSquare()
    control = weakref.ref(shape)
    font = shape.NormalDisplayFont()
    del shape
    gc.collect()
    assert control() is not None
    font.SetHeight(-20)
    assert control().NormalDisplayFont().Height() == -20
    del font
    gc.collect()
    assert control() is None


def test_assign_copies(app):
    shape = zelvo.TZelvoEllipse()
    brush = zelvo.TBrush()
    brush.SetColor(zelvo.clSkyBlue)
    shape.SetActiveBrush(brush)
    brush.SetColor(zelvo.clRed)  # the control holds a copy
    assert shape.ActiveBrush().Color() == zelvo.clSkyBlue
    pen = zelvo.TPen()
    pen.Assign(shape.NormalPen())
    assert pen.SameAs(shape.NormalPen())
    font = zelvo.TFont()
    font.AssignQFont(QFont("DejaVu Serif", 14))
    assert (font.Name(), font.Size(), font.Color()) == ("DejaVu Serif", 14, zelvo.clWindowText)


def test_picture(app, tmp_path):
    image = QImage(6, 4, QImage.Format.Format_RGB32)
    image.fill(QColor("green"))
    assert image.save(str(tmp_path / "mark.png"))
    shape = zelvo.TZelvoCirc()
    mark = shape.CustomCenterMark()
    mark.LoadFromFile(str(tmp_path / "mark.png"))
    assert (mark.Width(), mark.Height()) == (6, 4)
    assert not mark.Transparent()
    mark.SetTransparent(True)
    assert mark.Transparent()
    picture = zelvo.TPicture()
    picture.Assign(mark)
    assert (picture.Width(), picture.Height()) == (6, 4)
    assert picture.Data() == mark.Data()
    copy = zelvo.ReadComponent(zelvo.WriteComponent(shape))
    assert copy.CustomCenterMark().Data() == mark.Data()


def test_names_as_in_cpp(app):
    assert zelvo.clSkyBlue == zelvo.RGBColor(0xA6, 0xCA, 0xF0) == 0xF0CAA6
    assert zelvo.clWindowText == 0xFF000008
    assert zelvo.ColorToString(zelvo.clWindowText) == "clWindowText"
    assert zelvo.StringToColor("$000080FF") == 0x80FF
    assert zelvo.ColorToQColor(zelvo.clSkyBlue) == QColor(0xA6, 0xCA, 0xF0)
    assert zelvo.QColorToColor(QColor(1, 2, 3)) == zelvo.RGBColor(1, 2, 3)
    assert zelvo.psDash is zelvo.TPenStyle.psDash
    assert zelvo.crSizeAll is zelvo.TCursor.crSizeAll and zelvo.crSizeAll == -22
    assert zelvo.cmCross is zelvo.TCenterMark.cmCross
    assert zelvo.bsCross is zelvo.TBrushStyle.bsCross
    assert zelvo.TZelvoRect().DefaultCursor() is zelvo.crSizeAll
    with pytest.raises(ValueError):
        zelvo.StringToColor("clNoSuchColour")
    with pytest.raises(ValueError):
        zelvo.TPen().SetColor(1 << 40)
