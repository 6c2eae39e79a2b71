// TAnchoring: a control keeps the distances its Anchors name when its parent is resized,
// follows a new parent after reparenting, and outlives or is outlived by its parent safely.

#include "TestControls.h"

#include <Anchoring.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

#include <QtTest>

#include <memory>

using namespace Zelvo;

namespace {

// A plain widget holding its anchoring and passing it its events, as the controls do.
class AnchoredWidget : public QWidget, private TAnchorClient {
public:
    AnchoredWidget(QWidget* parent, TAnchors anchors) : QWidget(parent), m_anchors(anchors) {}

protected:
    bool event(QEvent* event) override
    {
        m_anchoring.controlEvent(event);
        return QWidget::event(event);
    }

private:
    TAnchors AnchorsToKeep() const override { return m_anchors; }
    TPlacedBounds PlacedBounds() const override { return PlacedBoundsOf(geometry()); }
    void PlaceAnchored(const TPlacedBounds& b) override { setGeometry(WidgetRectOf(b)); }

    TAnchors m_anchors;
    TAnchoring m_anchoring{this, this};
};

struct Anchored {
    explicit Anchored(QWidget* parent, TAnchors anchors)
    {
        widget = new AnchoredWidget(parent, anchors);
        widget->setGeometry(10, 10, 50, 30);
        widget->show();
    }
    QWidget* widget;
};

// Resize events reach only visible widgets, so the parents live in a shown window.
struct Window {
    Window()
    {
        top.resize(800, 600);
        top.show();
    }
    QWidget* addParent()
    {
        auto* parent = new QWidget(&top);
        parent->setGeometry(0, 0, 200, 100);
        parent->show();
        return parent;
    }
    QWidget top;
};

} // namespace

class AnchoringTest : public QObject {
    Q_OBJECT
private slots:
    void followsParentResize_data();
    void followsParentResize();
    void distancesSurviveTooSmallParent_data();
    void distancesSurviveTooSmallParent();
    void placedWhileClampedTakesNewDistances();
    void everyChildOfOneParentFollows();
    void reparentedControlFollowsItsNewParent();
    void reparentedHiddenControlFollowsItsNewParent();
    void childDestroyedWhileOthersFollow();
    void boundsBeyondTheWidgetKeptExactly_data();
    void boundsBeyondTheWidgetKeptExactly();
    void unparentedControlIgnoresItsOldParent();
    void destroyingParentOrChildInEitherOrder();
    void graphicAndWindowedControlsFollow();
};

void AnchoringTest::followsParentResize_data()
{
    QTest::addColumn<TAnchors>("anchors");
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QRect>("expected");
    // The control starts at (10, 10, 50, 30) in a 200 x 100 parent: 140 from the right, 60 from the bottom.
    const TAnchors topLeft = TAnchors(akLeft) | akTop;
    QTest::newRow("left top stays") << topLeft << QSize(300, 160) << QRect(10, 10, 50, 30);
    QTest::newRow("left right stretches") << (topLeft | akRight) << QSize(300, 160) << QRect(10, 10, 150, 30);
    QTest::newRow("right only moves") << TAnchors(akRight) << QSize(300, 160) << QRect(110, 10, 50, 30);
    QTest::newRow("top bottom stretches") << (topLeft | akBottom) << QSize(300, 160) << QRect(10, 10, 50, 90);
    QTest::newRow("bottom only moves") << TAnchors(akBottom) << QSize(300, 160) << QRect(10, 70, 50, 30);
    QTest::newRow("all four stretch") << (topLeft | akRight | akBottom) << QSize(300, 160) << QRect(10, 10, 150, 90);
    QTest::newRow("shrinking parent stops at zero size")
        << (topLeft | akRight | akBottom) << QSize(100, 50) << QRect(10, 10, 0, 0);
}

void AnchoringTest::followsParentResize()
{
    QFETCH(TAnchors, anchors);
    QFETCH(QSize, parentSize);
    QFETCH(QRect, expected);
    Window window;
    QWidget* parent = window.addParent();
    Anchored control(parent, anchors);
    parent->resize(parentSize);
    QCOMPARE(control.widget->geometry(), expected);
}

void AnchoringTest::distancesSurviveTooSmallParent_data()
{
    QTest::addColumn<TAnchors>("anchors");
    QTest::addColumn<QSize>("through");
    const TAnchors all = TAnchors(akLeft) | akTop | akRight | akBottom;
    QTest::newRow("stretching, narrower than the distances") << all << QSize(100, 50);
    QTest::newRow("stretching, down to nothing") << all << QSize(0, 0);
    QTest::newRow("stretching, one way only") << (TAnchors(akLeft) | akTop | akRight) << QSize(30, 100);
    QTest::newRow("moving, past the left edge") << (TAnchors(akRight) | akBottom) << QSize(20, 20);
}

// The control comes back to where it was when the parent is back at its size, whatever
// sizes the parent went through.
void AnchoringTest::distancesSurviveTooSmallParent()
{
    QFETCH(TAnchors, anchors);
    QFETCH(QSize, through);
    Window window;
    QWidget* parent = window.addParent();
    Anchored control(parent, anchors);
    parent->resize(through);
    QVERIFY(control.widget->width() >= 0 && control.widget->height() >= 0);
    parent->resize(200, 100);
    QCOMPARE(control.widget->geometry(), QRect(10, 10, 50, 30));
}

// Placing the control anew, even while its size is clamped, gives it new distances.
void AnchoringTest::placedWhileClampedTakesNewDistances()
{
    Window window;
    QWidget* parent = window.addParent();
    Anchored control(parent, TAnchors(akLeft) | akTop | akRight | akBottom);
    parent->resize(40, 20);
    QCOMPARE(control.widget->size(), QSize(0, 0));
    control.widget->setGeometry(5, 5, 20, 10); // 15 from the right, 5 from the bottom
    parent->resize(200, 100);
    QCOMPARE(control.widget->geometry(), QRect(5, 5, 180, 90));
}

void AnchoringTest::everyChildOfOneParentFollows()
{
    Window window;
    QWidget* parent = window.addParent();
    std::vector<std::unique_ptr<Anchored>> controls;
    for (int i = 0; i < 5; ++i) controls.push_back(std::make_unique<Anchored>(parent, TAnchors(akRight)));
    delete controls[2]->widget; // one leaves before the resize
    controls.erase(controls.begin() + 2);
    parent->resize(300, 100);
    for (const auto& c : controls) QCOMPARE(c->widget->x(), 110);
}

void AnchoringTest::reparentedControlFollowsItsNewParent()
{
    Window window;
    QWidget* first = window.addParent();
    QWidget* second = window.addParent();
    Anchored control(first, TAnchors(akRight));
    control.widget->setParent(second);
    control.widget->move(10, 10);
    control.widget->show();

    first->resize(300, 100);
    QCOMPARE(control.widget->x(), 10);
    second->resize(250, 100);
    QCOMPARE(control.widget->x(), 60);
}

// Moved to another parent and left hidden there, so that nothing but the change of parent
// tells the anchoring where it now is.
void AnchoringTest::reparentedHiddenControlFollowsItsNewParent()
{
    Window window;
    QWidget* first = window.addParent();
    QWidget* second = window.addParent();
    second->resize(300, 100);
    Anchored control(first, TAnchors(akRight));
    control.widget->setParent(second); // 240 from its right edge now
    second->resize(350, 100);
    QCOMPARE(control.widget->x(), 60);
    first->resize(400, 100);
    QCOMPARE(control.widget->x(), 60);
}

// A handler of one child's anchoring destroys the next; the walk skips it (the sanitizer
// build catches a touch of the freed one).
void AnchoringTest::childDestroyedWhileOthersFollow()
{
    Window window;
    QWidget* parent = window.addParent();
    QList<QPointer<TShape>> shapes;
    for (int i = 0; i < 3; ++i) {
        auto* shape = new TShape(parent);
        shape->SetBounds(10, 10 + 20 * i, 50, 10);
        shape->SetAnchors(TAnchors(akRight));
        shape->show();
        shapes << shape;
    }
    for (const QPointer<TShape>& shape : shapes)
        shape->OnResize = [&shapes, self = shape.data()](TObject*) {
            for (const QPointer<TShape>& other : shapes)
                if (other && other != self) delete other.data();
        };
    parent->resize(300, 100);
    int left = 0;
    for (const QPointer<TShape>& shape : shapes)
        if (shape) {
            ++left;
            QCOMPARE(shape->Left(), 110);
        }
    QCOMPARE(left, 1);
}

void AnchoringTest::boundsBeyondTheWidgetKeptExactly_data()
{
    QTest::addColumn<TAnchors>("anchors");
    QTest::addColumn<QRect>("expected");
    // From (20,000,000, 20,000,000, 50, 30) in a 200 x 100 parent grown to 300 x 160.
    const int far = 20'000'000;
    QTest::newRow("left top") << (TAnchors(akLeft) | akTop) << QRect(far, far, 50, 30);
    QTest::newRow("right bottom move") << (TAnchors(akRight) | akBottom) << QRect(far + 100, far + 60, 50, 30);
    QTest::newRow("all four stretch") << (TAnchors(akLeft) | akTop | akRight | akBottom) << QRect(far, far, 150, 90);
}

// A graphic control's bounds beyond what a widget holds (Qt's 16,777,216) follow the parent
// exactly: the anchoring works on the bounds, not on the clamped widget.
void AnchoringTest::boundsBeyondTheWidgetKeptExactly()
{
    QFETCH(TAnchors, anchors);
    QFETCH(QRect, expected);
    Window window;
    QWidget* parent = window.addParent();
    auto* shape = new TShape(parent);
    shape->SetAnchors(anchors);
    shape->SetBounds(20'000'000, 20'000'000, 50, 30);
    shape->show();
    parent->resize(300, 160);
    QCOMPARE(boundsOf(*shape), expected);
    parent->resize(200, 100);
    QCOMPARE(boundsOf(*shape), QRect(20'000'000, 20'000'000, 50, 30));
}

void AnchoringTest::unparentedControlIgnoresItsOldParent()
{
    Window window;
    QWidget* parent = window.addParent();
    Anchored control(parent, TAnchors(akRight));
    std::unique_ptr<QWidget> orphan(control.widget);
    orphan->setParent(nullptr);
    parent->resize(300, 100);
    QCOMPARE(orphan->geometry(), QRect(10, 10, 50, 30));
}

void AnchoringTest::destroyingParentOrChildInEitherOrder()
{
    // Children made before and after the parent's first anchored child are destroyed
    // before and after whatever watches the parent; the sanitizer build checks both.
    Window window;
    QWidget* parent = window.addParent();
    Anchored early(parent, TAnchors(akRight));
    Anchored late(parent, TAnchors(akRight));
    parent->resize(300, 100);
    QCOMPARE(late.widget->x(), 110);
    delete parent;
    QWidget* again = window.addParent();
    Anchored next(again, TAnchors(akRight));
    again->resize(300, 100);
    QCOMPARE(next.widget->x(), 110);
}

void AnchoringTest::graphicAndWindowedControlsFollow()
{
    Window window;
    QWidget* parent = window.addParent();
    auto* shape = new TShape(parent);
    shape->SetBounds(10, 10, 50, 30);
    shape->SetAnchors(TAnchors(akLeft) | akRight);
    auto* button = new TButton(parent);
    button->SetLeft(10);
    button->SetTop(50);
    button->SetWidth(50);
    button->SetHeight(30);
    button->SetAnchors(TAnchors(akRight) | akBottom);
    shape->show();
    button->show();
    parent->resize(300, 160);
    QCOMPARE(boundsOf(*shape), QRect(10, 10, 150, 30));
    QCOMPARE(boundsOf(*button), QRect(110, 110, 50, 30));
}

QTEST_MAIN(AnchoringTest)
#include "AnchoringTest.moc"
