// Bounds given through Qt's own calls (setGeometry, move, resize, the geometry property, a
// layout) on the four controls, shown or not: Left, Top, Width, Height and geometry() agree
// as soon as the call returns, and each change of bounds raises OnResize once (a hidden
// control's when Qt tells it, as it is shown).

#include "TestControls.h"

#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QHBoxLayout>
#include <QTest>
#include <QWidget>
#include <functional>

using namespace Zelvo;

namespace {

using Factory = std::function<TZelvoSizingShape*(QWidget*)>;
// Gives the control new bounds through Qt; returns the bounds it should then have.
using Placement = std::function<QRect(TZelvoSizingShape*)>;

template <typename Control>
Factory factory()
{
    return [](QWidget* parent) -> TZelvoSizingShape* { return new Control(parent); };
}

} // namespace

Q_DECLARE_METATYPE(Factory)
Q_DECLARE_METATYPE(Placement)

class QtGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void boundsFollowQtAtOnce_data();
    void boundsFollowQtAtOnce();
    void publishedSetterAfterHiddenMove();
};

void QtGeometryTest::boundsFollowQtAtOnce_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<Placement>("place");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("throughSetter");

    const QRect target(30, 40, 120, 90);
    // The geometry property goes through the control's own setter; the rest through Qt.
    struct Way {
        const char* name;
        Placement place;
        bool throughSetter = false;
    };
    const QList<Way> placements{
        {"setGeometry", [=](TZelvoSizingShape* c) { c->setGeometry(target); return target; }},
        {"move", [=](TZelvoSizingShape* c) { c->move(target.topLeft()); return QRect(target.topLeft(), c->size()); }},
        {"resize", [=](TZelvoSizingShape* c) { c->resize(target.size()); return QRect(c->pos(), target.size()); }},
        {"geometry property", [=](TZelvoSizingShape* c) { c->setProperty("geometry", target); return target; }, true},
        {"layout", [](TZelvoSizingShape* c) {
             auto* layout = new QHBoxLayout(c->parentWidget());
             layout->setContentsMargins(7, 7, 7, 7);
             layout->addWidget(c);
             c->parentWidget()->resize(300, 200);
             layout->activate();
             return QRect(7, 7, 286, 186);
         }},
    };
    const QList<QPair<const char*, Factory>> kinds{
        {"rect", factory<TZelvoRect>()}, {"square", factory<TZelvoSquare>()},
        {"circ", factory<TZelvoCirc>()}, {"ellipse", factory<TZelvoEllipse>()}};
    for (const auto& [kind, make] : kinds)
        for (const Way& way : placements)
            for (bool shown : {false, true})
                QTest::addRow("%s, %s, %s", kind, way.name, shown ? "shown" : "hidden")
                    << make << way.place << shown << way.throughSetter;
}

void QtGeometryTest::boundsFollowQtAtOnce()
{
    QFETCH(Factory, make);
    QFETCH(Placement, place);
    QFETCH(bool, shown);
    QFETCH(bool, throughSetter);

    QWidget parent;
    parent.resize(400, 300);
    TZelvoSizingShape* control = make(&parent);
    control->SetBounds(10, 20, 100, 100);
    if (shown) {
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }
    int resizes = 0;
    control->OnResize = [&](TObject*) { ++resizes; };

    const QRect expected = place(control);
    QCOMPARE(control->geometry(), expected);
    QCOMPARE(boundsOf(*control), expected);
    // Qt tells a hidden control nothing until it is shown, and reading the bounds has no
    // side effects.
    QCOMPARE(resizes, shown || throughSetter ? 1 : 0);

    // Qt's pending move and resize events, delivered as the control is shown, change nothing more.
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(boundsOf(*control), expected);
    QCOMPARE(control->geometry(), expected);
    QCOMPARE(resizes, 1);
}

// A setter given the bounds the control had before Qt moved it still moves it back.
void QtGeometryTest::publishedSetterAfterHiddenMove()
{
    QWidget parent;
    TZelvoRect control(&parent);
    control.SetBounds(10, 20, 100, 100);
    control.move(50, 60);
    control.SetBounds(10, 20, 100, 100);
    QCOMPARE(control.geometry(), QRect(10, 20, 100, 100));
    QCOMPARE(boundsOf(control), QRect(10, 20, 100, 100));
}

QTEST_MAIN(QtGeometryTest)
#include "QtGeometryTest.moc"
