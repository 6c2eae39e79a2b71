#pragma once
// A shown parent window for the controls under test, with a known background, and
// mouse helpers that go through the window as real input does (so Qt's mouse capture,
// enter and leave apply).  Positions are in the control's own coordinates at the time
// of the call.

#include "TestControls.h"

#include <GraphicControl.h>
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QMetaProperty>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace Zelvo {
class TZelvoSizingShape;
}

using namespace Zelvo;

class ShapeTestHost {
public:
    static inline const QColor Background{0x20, 0x40, 0x60};

    ShapeTestHost()
    {
        window.resize(1200, 900);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Background);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.show();
        // No input reaches a window that is not exposed; the running test fails here.
        QVERIFY2(QTest::qWaitForWindowExposed(&window), "the host window was never exposed");
    }

    template <typename Control>
    Control* create(int left, int top, int width, int height)
    {
        auto* control = new Control(&window);
        control->SetBounds(left, top, width, height);
        control->show();
        return control;
    }

    void move(QWidget* control, QPoint local)
    {
        m_last = at(control, local);
        QTest::mouseMove(window.windowHandle(), m_last);
    }
    void press(QWidget* control, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        m_last = at(control, local);
        QTest::mousePress(window.windowHandle(), button, {}, m_last);
    }
    // Releases where the pointer is: a release elsewhere would first move the pointer there.
    void release(Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(window.windowHandle(), button, {}, m_last);
    }
    // Hover over grab, press, move to target with the left button held, release there.
    void drag(QWidget* control, QPoint grab, QPoint target)
    {
        const QPoint from = at(control, grab);
        m_last = at(control, target);
        dragInWindow(window.windowHandle(), from, m_last);
    }
    // Moves the pointer away from everything, so the next test starts outside the controls.
    void park() { QTest::mouseMove(window.windowHandle(), QPoint(window.width() - 1, window.height() - 1)); }

    // What the user sees over the control's bounds: the control on its parent's background.
    QImage grab(QWidget* control) { return window.grab(control->geometry()).toImage(); }

    QWidget window;

private:
    QPoint at(QWidget* control, QPoint local) const { return control->mapTo(&window, local); }
    QPoint m_last;
};

// The properties a class declares itself, in declaration order.
inline QStringList ownPropertyNames(const QMetaObject& meta)
{
    QStringList names;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names << QString::fromLatin1(meta.property(i).name());
    return names;
}

// The published list of the circle and the ellipse, which have no size read-out.
inline const QStringList kPropertiesWithoutReadout{
    "NormalBrush", "NormalPen", "ActiveBrush", "ActivePen", "NormalBoxBrush", "NormalBoxPen",
    "ActiveBoxAnimation", "ActiveBoxBrush", "ActiveBoxPen", "BoxSize", "BoxPos", "AutoHideBoxes",
    "ActiveAnimation", "DefaultCursor", "CenterMark", "CenterMarkRadius", "CustomCenterMark", "Anchors",
    "Align", "PopupMenu", "ShowHint", "ParentShowHint",
    "OnResize", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnMouseEnter", "OnMouseLeave", "OnPaint", "OnContextPopup"};

// Makes a control of one kind in the host at the given bounds: a column of the tables that
// run one case on each of the four kinds.
using ShapeFactory = std::function<TZelvoSizingShape*(ShapeTestHost&, int left, int top, int width, int height)>;

template <typename Control>
ShapeFactory shapeFactory()
{
    return [](ShapeTestHost& host, int left, int top, int width, int height) -> TZelvoSizingShape* {
        return host.create<Control>(left, top, width, height);
    };
}

// The four kinds by name, for tables that run one case on each.
inline const QList<QPair<const char*, ShapeFactory>>& shapeKinds()
{
    static const QList<QPair<const char*, ShapeFactory>> kinds{
        {"rect", shapeFactory<TZelvoRect>()}, {"square", shapeFactory<TZelvoSquare>()},
        {"circ", shapeFactory<TZelvoCirc>()}, {"ellipse", shapeFactory<TZelvoEllipse>()}};
    return kinds;
}

Q_DECLARE_METATYPE(ShapeFactory)

// A _data() table of one "make" column with a row for each kind.
inline void shapeKindRows()
{
    QTest::addColumn<ShapeFactory>("make");
    for (const auto& [kind, make] : shapeKinds()) QTest::newRow(kind) << make;
}
