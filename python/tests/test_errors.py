"""Errors in the pack raise Python exceptions, and leave things as they were."""

import pytest
from PyQt6.QtGui import QColor, QImage

import zelvo


@pytest.mark.parametrize("name, content", [
    ("garbage.png", b"this is no picture"),
    ("truncated.png", b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR"),
    ("empty.svg", b""),
    ("missing.png", None),
])
def test_bad_picture_file_raises(app, tmp_path, name, content):
    good = QImage(3, 5, QImage.Format.Format_RGB32)
    good.fill(QColor("red"))
    assert good.save(str(tmp_path / "good.png"))
    path = tmp_path / name
    if content is not None:
        path.write_bytes(content)
    picture = zelvo.TZelvoRect().CustomCenterMark()
    picture.LoadFromFile(str(tmp_path / "good.png"))
    with pytest.raises(zelvo.ZelvoError):
        picture.LoadFromFile(str(path))
    assert (picture.Width(), picture.Height()) == (3, 5)


def test_bad_picture_data_raises(app):
    picture = zelvo.TPicture()
    with pytest.raises(zelvo.ZelvoError):
        picture.SetData(b"\x03PNGnot a png")
    assert picture.Data() == b""


def test_bad_form_text_raises_with_its_line(app):
    text = "object shape: TZelvoRect\n  Left = 5\n  Bogus = 1\nend\n"
    with pytest.raises(zelvo.FormError) as raised:
        zelvo.ReadComponent(text)
    assert raised.value.line == 3
    assert "Bogus" in str(raised.value)
    assert isinstance(raised.value, zelvo.ZelvoError)


@pytest.mark.parametrize("alpha", [256, -1])
def test_alpha_out_of_range_raises_with_its_line(app, alpha):
    text = f"object shape: TZelvoRect\n  NormalBrush.Alpha = 128\n  NormalPen.Alpha = {alpha}\nend\n"
    with pytest.raises(zelvo.FormError) as raised:
        zelvo.ReadComponent(text)
    assert raised.value.line == 3
    assert f"{alpha} is not in 0 to 255" in str(raised.value)


def test_read_into_leaves_nothing_half_done(app):
    shape = zelvo.TZelvoSquare()
    with pytest.raises(zelvo.FormError):
        zelvo.ReadComponentInto(shape, "object shape: TZelvoSquare\n  Left = 5\n  BoxSize = 'x'\nend\n")
    assert (shape.Left(), shape.BoxSize()) == (0, 5)
    zelvo.ReadComponentInto(shape, "object shape: TZelvoSquare\n  Left = 5\n  BoxSize = 7\nend\n")
    assert (shape.Left(), shape.BoxSize()) == (5, 7)
