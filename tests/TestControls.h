#pragma once
// Helpers shared by the tests of controls: their bounds as one value, and a left-button
// drag that goes through the window as real input does (so Qt's mouse capture applies).

#include <QPoint>
#include <QRect>
#include <QTest>
#include <QWindow>

// Left, Top, Width and Height as a QRect, for one comparison instead of four.
template <typename Control>
QRect boundsOf(const Control& control)
{
    return QRect(control.Left(), control.Top(), control.Width(), control.Height());
}

// Hover over from, press, move to `to` with the left button held, release there.  Both
// points are in window coordinates, mapped before the drag: once a control follows the
// pointer its origin changes.
inline void dragInWindow(QWindow* window, QPoint from, QPoint to)
{
    QTest::mouseMove(window, from);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}
