#!/usr/bin/python3
"""One control of each kind in a window: drag a shape to move it, a box to resize it.

    python3 examples/python/shapes.py                        # opens the window
    python3 examples/python/shapes.py --screenshot out.png   # writes it to a PNG and exits

Runs with the module installed (cmake --install), or from the build tree with
PYTHONPATH=build/python.  Without a display, --screenshot draws offscreen.
"""

import argparse
import os
import sys

from PyQt6.QtWidgets import QApplication, QLabel, QWidget

import zelvo


def describe(rect):
    return f"{rect.width()} x {rect.height()} at {rect.x()}, {rect.y()}"


def make_window():
    window = QWidget()
    window.setWindowTitle("Zelvo shapes")
    window.resize(480, 330)

    rect = zelvo.TZelvoRect(window)  # the window owns it
    rect.SetBounds(20, 20, 160, 110)
    rect.SetDisplayInfo(True)
    rect.NormalBrush().SetColor(zelvo.clSkyBlue)
    rect.NormalDisplayFont().SetColor(zelvo.clBlack)
    rect.SetActiveAnimation(True)
    rect.ActiveBrush().SetColor(zelvo.clCream)

    square = zelvo.TZelvoSquare(window)
    square.SetBounds(210, 20, 110, 110)
    square.NormalBrush().SetColor(zelvo.clMoneyGreen)
    square.SetCenterMark(zelvo.cmCross)

    circ = zelvo.TZelvoCirc(window)
    circ.SetBounds(350, 20, 110, 110)
    circ.NormalPen().SetWidth(2)
    circ.NormalPen().SetColor(zelvo.clNavy)
    circ.SetCenterMark(zelvo.cmCircle)

    ellipse = zelvo.TZelvoEllipse(window)
    ellipse.SetBounds(20, 160, 300, 120)
    ellipse.NormalBrush().SetColor(zelvo.clYellow)
    ellipse.NormalBrush().SetStyle(zelvo.bsDiagCross)
    ellipse.NormalPen().SetStyle(zelvo.psDash)

    status = QLabel("Drag a shape, or one of its boxes.", window)
    status.setGeometry(20, 295, 440, 20)
    for shape in (rect, square, circ, ellipse):
        shape.SetSnapGrid(10)
        shape.SetKeepInParent(True)
        shape.sizingFinished.connect(
            lambda before, after, gesture, shape=shape: status.setText(
                f"{type(shape).__name__}: {describe(before)} to {describe(after)}"))
    return window


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screenshot", metavar="FILE", help="write the window to FILE (PNG) and exit")
    args = parser.parse_args()
    if args.screenshot and not (os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY")):
        os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

    app = QApplication(sys.argv)
    window = make_window()
    window.show()
    if args.screenshot:
        app.processEvents()
        if not window.grab().save(args.screenshot):
            sys.exit(f"Cannot write {args.screenshot}")
        return 0
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
