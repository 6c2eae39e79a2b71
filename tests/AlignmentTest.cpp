// Align, as the class library does it: aligned controls take strips of their parent's client
// area in the order top, bottom, left, right, client, the nearest to its edge first; they
// follow the parent, close up around hidden ones, and keep the sides their alignment sets
// against setters and gestures.  Anchors follow Align, and form files store them only where
// they differ.

#include "ShapeTestHost.h"

#include <Anchoring.h>
#include <FormReader.h>
#include <FormWriter.h>
#include <StandardClasses.h>
#include <StdCtrls.h>
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoRegistration.h>
#include <ZelvoSquare.h>

#include <QSignalSpy>

using namespace Zelvo;

namespace {

struct Item {
    TAlign align;
    QRect bounds;
};
using Items = QList<Item>;

TPlacedBounds placed(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRect rectOf(const TPlacedBounds& b) { return QRect(int(b.left), int(b.top), int(b.width), int(b.height)); }

// A parent of a known size in a shown window, so that mouse input and resize events reach it.
struct AlignHost {
    AlignHost()
    {
        area = new QWidget(&host.window);
        area->setGeometry(0, 0, 400, 300);
        area->show();
    }
    template <typename Control>
    Control* add(QRect bounds, TAlign align)
    {
        auto* control = new Control(area);
        control->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        control->show();
        control->SetAlign(align);
        return control;
    }
    ShapeTestHost host;
    QWidget* area;
};

using Make = std::function<TZelvoSizingShape*(AlignHost&, QRect, TAlign)>;
template <typename Control>
Make maker()
{
    return [](AlignHost& h, QRect r, TAlign a) -> TZelvoSizingShape* { return h.add<Control>(r, a); };
}

const QList<QPair<const char*, Make>>& kinds()
{
    static const QList<QPair<const char*, Make>> list{
        {"rect", maker<TZelvoRect>()}, {"square", maker<TZelvoSquare>()},
        {"circ", maker<TZelvoCirc>()}, {"ellipse", maker<TZelvoEllipse>()}};
    return list;
}

bool isEllipse(const QObject* o) { return o->inherits("Zelvo::TZelvoEllipse"); }
bool hasEdgeBoxes(const QObject* o) { return o->inherits("Zelvo::TZelvoRect") || isEllipse(o); }

} // namespace

Q_DECLARE_METATYPE(Items)
Q_DECLARE_METATYPE(Make)

class AlignmentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        RegisterStandardClasses();
        RegisterZelvoComponents();
    }
    void arrange_data();
    void arrange();
    void workedExample();
    void setterOfAlignedSide_data();
    void setterOfAlignedSide();
    void gestureChangesOnlyTheFreeSide_data();
    void gestureChangesOnlyTheFreeSide();
    void stripSwapsSidesWhenTurned();
    void anchorsFollowAlign_data();
    void anchorsFollowAlign();
    void anchorsStoredWhereTheyDiffer_data();
    void anchorsStoredWhereTheyDiffer();
    void formAlignsOnceLoaded_data();
    void formAlignsOnceLoaded();
    void removedAndReparentedChildren();
};

void AlignmentTest::arrange_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<Items>("items");
    QTest::addColumn<QList<QRect>>("expected");
    QTest::newRow("kinds in order, whatever the list's")
        << QSize(400, 300)
        << Items{{alClient, {1, 1, 10, 10}}, {alRight, {0, 0, 30, 5}}, {alLeft, {0, 0, 20, 5}},
                 {alBottom, {0, 0, 5, 40}}, {alTop, {0, 0, 5, 50}}}
        << QList<QRect>{{20, 50, 350, 210}, {370, 50, 30, 210}, {0, 50, 20, 210}, {0, 260, 400, 40}, {0, 0, 400, 50}};
    QTest::newRow("tops by Top, ties by making")
        << QSize(100, 100)
        << Items{{alTop, {0, 30, 5, 10}}, {alTop, {0, 5, 5, 20}}, {alTop, {0, 30, 5, 7}}}
        << QList<QRect>{{0, 20, 100, 10}, {0, 0, 100, 20}, {0, 30, 100, 7}};
    QTest::newRow("bottoms by lower edge, the lowest first")
        << QSize(100, 100)
        << Items{{alBottom, {0, 10, 5, 10}}, {alBottom, {0, 80, 5, 15}}}
        << QList<QRect>{{0, 75, 100, 10}, {0, 85, 100, 15}};
    QTest::newRow("lefts by Left, rights by right edge")
        << QSize(100, 50)
        << Items{{alLeft, {40, 0, 10, 5}}, {alLeft, {0, 0, 5, 5}}, {alRight, {0, 0, 7, 5}}, {alRight, {90, 0, 8, 5}}}
        << QList<QRect>{{5, 0, 10, 50}, {0, 0, 5, 50}, {85, 0, 7, 50}, {92, 0, 8, 50}};
    QTest::newRow("too little room clamps to nothing")
        << QSize(50, 40)
        << Items{{alTop, {0, 0, 5, 30}}, {alBottom, {0, 0, 5, 30}}, {alLeft, {0, 0, 60, 5}}, {alClient, {0, 0, 5, 5}}}
        << QList<QRect>{{0, 0, 50, 30}, {0, 10, 50, 30}, {0, 30, 60, 0}, {60, 30, 0, 0}};
    QTest::newRow("every client control takes what is left")
        << QSize(80, 60)
        << Items{{alClient, {5, 5, 5, 5}}, {alTop, {0, 0, 0, 20}}, {alClient, {0, 0, 1, 1}}}
        << QList<QRect>{{0, 20, 80, 40}, {0, 0, 80, 20}, {0, 20, 80, 40}};
}

void AlignmentTest::arrange()
{
    QFETCH(QSize, client);
    QFETCH(Items, items);
    QFETCH(QList<QRect>, expected);
    std::vector<TAlignedItem> input;
    std::uint64_t serial = 0;
    for (const Item& item : items) input.push_back({item.align, placed(item.bounds), ++serial});
    const std::vector<TPlacedBounds> result = ArrangeAligned(client.width(), client.height(), input);
    QList<QRect> rects;
    for (const TPlacedBounds& b : result) rects << rectOf(b);
    QCOMPARE(rects, expected);
}

// One control of each kind in a 400 x 300 parent, as the README describes it.
void AlignmentTest::workedExample()
{
    AlignHost h;
    auto* top = h.add<TZelvoRect>({5, 5, 100, 50}, alTop);
    QCOMPARE(boundsOf(*top), QRect(0, 0, 400, 50));
    auto* left = h.add<TZelvoEllipse>({0, 0, 80, 10}, alLeft);
    QCOMPARE(boundsOf(*left), QRect(0, 50, 80, 250));
    auto* client = h.add<TZelvoCirc>({1, 1, 10, 10}, alClient);
    QCOMPARE(boundsOf(*client), QRect(80, 50, 320, 250));
    int clientResizes = 0;
    client->OnResize = [&](TObject*) { ++clientResizes; };
    QSignalSpy clientChanged(client, &TZelvoSizingShape::boundsChanged);
    auto* bottom = h.add<TZelvoSquare>({0, 0, 10, 30}, alBottom);
    QCOMPARE(boundsOf(*bottom), QRect(0, 270, 400, 30));
    QCOMPARE(boundsOf(*left), QRect(0, 50, 80, 220));
    QCOMPARE(boundsOf(*client), QRect(80, 50, 320, 220));
    QCOMPARE(client->geometry(), QRect(80, 50, 320, 220));
    // Placed by the alignment, as by anything else: a Resize and one signal per change.
    QCOMPARE(clientResizes, 1);
    QCOMPARE(clientChanged.count(), 1);

    h.area->resize(500, 400);
    QCOMPARE(boundsOf(*top), QRect(0, 0, 500, 50));
    QCOMPARE(boundsOf(*bottom), QRect(0, 370, 500, 30));
    QCOMPARE(boundsOf(*left), QRect(0, 50, 80, 320));
    QCOMPARE(boundsOf(*client), QRect(80, 50, 420, 320));

    top->hide();
    QCOMPARE(boundsOf(*left), QRect(0, 0, 80, 370));
    QCOMPARE(boundsOf(*client), QRect(80, 0, 420, 370));
    top->show();
    QCOMPARE(boundsOf(*client), QRect(80, 50, 420, 320));

    // Unaligned, a control stays where it is and the others close up.
    left->SetAlign(alNone);
    QCOMPARE(boundsOf(*left), QRect(0, 50, 80, 320));
    QCOMPARE(boundsOf(*client), QRect(0, 50, 500, 320));
}

void AlignmentTest::setterOfAlignedSide_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRect>("after");
    QTest::addColumn<int>("nextTop");
    // Three top strips of heights 10, 20 and 30 in a 400 x 300 parent; the middle one set.
    for (const auto& [kind, make] : kinds()) {
        QTest::addRow("%s, Top after the last", kind) << make << "Top" << 35 << QRect(0, 40, 400, 20) << 10;
        QTest::addRow("%s, Top before all", kind) << make << "Top" << -1 << QRect(0, 0, 400, 20) << 30;
        QTest::addRow("%s, Height, the free side", kind) << make << "Height" << 25 << QRect(0, 10, 400, 25) << 35;
        QTest::addRow("%s, Left stays", kind) << make << "Left" << 60 << QRect(0, 10, 400, 20) << 30;
        QTest::addRow("%s, Width stays", kind) << make << "Width" << 60 << QRect(0, 10, 400, 20) << 30;
    }
}

// A setter of a side the alignment sets gives the control's place among the others; the
// alignment then places it, and never off its edge.
void AlignmentTest::setterOfAlignedSide()
{
    QFETCH(Make, make);
    QFETCH(QString, setter);
    QFETCH(int, value);
    QFETCH(QRect, after);
    QFETCH(int, nextTop);
    AlignHost h;
    h.add<TZelvoRect>({0, 0, 50, 10}, alTop);
    TZelvoSizingShape* middle = make(h, {0, 100, 50, 20}, alTop);
    auto* last = h.add<TZelvoRect>({0, 200, 50, 30}, alTop);
    QCOMPARE(boundsOf(*middle), QRect(0, 10, 400, 20));
    QCOMPARE(last->Top(), 30);
    QSignalSpy changed(middle, &TZelvoSizingShape::boundsChanged);

    QVERIFY(middle->setProperty(qPrintable(setter), value));
    QCOMPARE(boundsOf(*middle), after);
    QCOMPARE(middle->geometry(), after);
    QCOMPARE(last->Top(), nextTop);
    QCOMPARE(changed.count(), after == QRect(0, 10, 400, 20) ? 0 : 1);
}

void AlignmentTest::gestureChangesOnlyTheFreeSide_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<TAlign>("align");
    QTest::addColumn<bool>("body");
    QTest::addColumn<QRect>("after");
    for (const auto& [kind, make] : kinds()) {
        // The strip at the parent's top is 400 x 50; its lower box is dragged 20 down.
        QTest::addRow("%s, top strip, lower box", kind) << make << alTop << false << QRect(0, 0, 400, 69);
        QTest::addRow("%s, top strip, body", kind) << make << alTop << true << QRect(0, 0, 400, 50);
        // The strip at the left is 50 x 300; its right box is dragged 20 right.
        QTest::addRow("%s, left strip, right box", kind) << make << alLeft << false << QRect(0, 0, 69, 300);
        QTest::addRow("%s, client, box", kind) << make << alClient << false << QRect(0, 0, 400, 300);
        QTest::addRow("%s, client, body", kind) << make << alClient << true << QRect(0, 0, 400, 300);
    }
}

// Mouse and keys change only what the alignment leaves free; the controls after it follow.
void AlignmentTest::gestureChangesOnlyTheFreeSide()
{
    QFETCH(Make, make);
    QFETCH(TAlign, align);
    QFETCH(bool, body);
    QFETCH(QRect, after);
    AlignHost h;
    h.host.park();
    TZelvoSizingShape* shape = make(h, {0, 0, 50, 50}, align);
    // What the strip leaves: a client control, unless the shape is one itself.
    auto* rest = align == alClient ? nullptr : h.add<TZelvoRect>({0, 0, 10, 10}, alClient);
    const QRect before = boundsOf(*shape);
    QSignalSpy finished(shape, &TZelvoSizingShape::sizingFinished);
    const bool down = align == alTop;
    // The box on the free edge: its middle where the kind has one, else its lower or right corner.
    QPoint box(before.width() - 1, before.height() - 1);
    if (hasEdgeBoxes(shape)) box = down ? QPoint(before.width() / 2, before.height() - 1) : QPoint(before.width() - 1, before.height() / 2);
    const QPoint grab = body ? QPoint(before.width() / 2 + 30, before.height() / 2) : box;
    h.host.drag(shape, grab, grab + (down ? QPoint(7, 20) : QPoint(20, 7)));
    QCOMPARE(boundsOf(*shape), after);
    QCOMPARE(shape->geometry(), after);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.last().at(1).toRect(), after);
    // The client control takes what the strip leaves.
    if (rest)
        QCOMPARE(boundsOf(*rest), down ? QRect(0, after.height(), 400, 300 - after.height())
                                       : QRect(after.width(), 0, 400 - after.width(), 300));

    // The keys: a move does nothing, a resize changes the free side only.
    shape->SetKeyboardSizing(true);
    QTest::keyClick(shape, Qt::Key_Right);
    QCOMPARE(boundsOf(*shape), after);
    QTest::keyClick(shape, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(shape, Qt::Key_Right, Qt::ShiftModifier);
    const QSize grown = after.size() + QSize(align == alLeft ? 1 : 0, align == alTop ? 1 : 0);
    QCOMPARE(boundsOf(*shape), QRect(after.topLeft(), grown));
}

// A 400 x 50 top strip turned into a left strip is 50 wide.
void AlignmentTest::stripSwapsSidesWhenTurned()
{
    AlignHost h;
    auto* strip = h.add<TZelvoSquare>({0, 0, 10, 50}, alTop);
    QCOMPARE(boundsOf(*strip), QRect(0, 0, 400, 50));
    strip->SetAlign(alLeft);
    QCOMPARE(boundsOf(*strip), QRect(0, 0, 50, 300));
    strip->SetAlign(alBottom);
    QCOMPARE(boundsOf(*strip), QRect(0, 250, 400, 50));
    strip->SetAlign(alTop);
    QCOMPARE(boundsOf(*strip), QRect(0, 0, 400, 50));
}

void AlignmentTest::anchorsFollowAlign_data()
{
    QTest::addColumn<TAlign>("align");
    QTest::addColumn<TAnchors>("anchors");
    QTest::newRow("alNone") << alNone << (TAnchors(akLeft) | akTop);
    QTest::newRow("alTop") << alTop << (TAnchors(akLeft) | akTop | akRight);
    QTest::newRow("alBottom") << alBottom << (TAnchors(akLeft) | akRight | akBottom);
    QTest::newRow("alLeft") << alLeft << (TAnchors(akLeft) | akTop | akBottom);
    QTest::newRow("alRight") << alRight << (TAnchors(akRight) | akTop | akBottom);
    QTest::newRow("alClient") << alClient << (TAnchors(akLeft) | akTop | akRight | akBottom);
}

void AlignmentTest::anchorsFollowAlign()
{
    QFETCH(TAlign, align);
    QFETCH(TAnchors, anchors);
    TZelvoRect shape;
    shape.SetAnchors(TAnchors(akBottom));
    shape.SetAlign(align);
    QCOMPARE(shape.Anchors(), anchors);
}

void AlignmentTest::anchorsStoredWhereTheyDiffer_data()
{
    QTest::addColumn<TAlign>("align");
    QTest::addColumn<TAnchors>("anchors");
    QTest::addColumn<QString>("line");
    const TAnchors leftTop = TAnchors(akLeft) | akTop;
    QTest::newRow("none, its own set") << alNone << leftTop << QString();
    QTest::newRow("none, another") << alNone << TAnchors(akRight) << "Anchors = [akRight]";
    QTest::newRow("top, its own set") << alTop << (leftTop | akRight) << QString();
    QTest::newRow("top, the unaligned set") << alTop << leftTop << "Anchors = [akLeft, akTop]";
    QTest::newRow("client, another") << alClient << TAnchors(akBottom) << "Anchors = [akBottom]";
}

// Anchors are written only where they differ from what the control's Align gives them, and
// read back as they were, with Align before or after them.
void AlignmentTest::anchorsStoredWhereTheyDiffer()
{
    QFETCH(TAlign, align);
    QFETCH(TAnchors, anchors);
    QFETCH(QString, line);
    TGroupBox box;
    box.setObjectName(QStringLiteral("box"));
    box.resize(400, 300);
    auto* shape = new TZelvoRect(&box);
    shape->setObjectName(QStringLiteral("sr"));
    shape->SetAlign(align);
    shape->SetAnchors(anchors);
    const QString text = WriteComponent(&box);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto anchorLines = lines.filter(QStringLiteral("Anchors"));
    QCOMPARE(anchorLines.size(), line.isEmpty() ? 0 : 1);
    if (!line.isEmpty()) QCOMPARE(anchorLines.first().trimmed(), line);

    const std::unique_ptr<QObject> read = ReadComponent(text, nullptr);
    auto* again = read->findChild<TZelvoRect*>(QStringLiteral("sr"));
    QCOMPARE(again->Align(), align);
    QCOMPARE(again->Anchors(), anchors);
}

void AlignmentTest::formAlignsOnceLoaded_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<TAnchors>("anchors");
    const QStringList bounds{"Left = 5", "Top = 6", "Width = 70", "Height = 40"};
    const TAnchors right = TAnchors(akLeft) | akTop | akBottom;
    QTest::newRow("Align after the bounds") << (bounds + QStringList{"Align = alLeft"}) << QRect(0, 0, 70, 300) << right;
    QTest::newRow("Align before the bounds") << (QStringList{"Align = alLeft"} + bounds) << QRect(0, 0, 70, 300) << right;
    QTest::newRow("Anchors before Align")
        << (bounds + QStringList{"Anchors = [akTop]", "Align = alLeft"}) << QRect(0, 0, 70, 300) << TAnchors(akTop);
    QTest::newRow("Anchors after Align")
        << (bounds + QStringList{"Align = alLeft", "Anchors = [akTop]"}) << QRect(0, 0, 70, 300) << TAnchors(akTop);
    QTest::newRow("no Align") << bounds << QRect(5, 6, 70, 40) << (TAnchors(akLeft) | akTop);
}

void AlignmentTest::formAlignsOnceLoaded()
{
    QFETCH(QStringList, lines);
    QFETCH(QRect, bounds);
    QFETCH(TAnchors, anchors);
    QString text = QStringLiteral("object box: TGroupBox\n  Width = 400\n  Height = 300\n  object sr: TZelvoRect\n");
    for (const QString& line : lines) text += QStringLiteral("    ") + line + QLatin1Char('\n');
    text += QStringLiteral("  end\nend\n");
    const std::unique_ptr<QObject> read = ReadComponent(text, nullptr);
    auto* shape = read->findChild<TZelvoRect*>(QStringLiteral("sr"));
    QCOMPARE(boundsOf(*shape), bounds);
    QCOMPARE(shape->Anchors(), anchors);
}

// A strip that leaves, by deletion or for another parent, leaves its room to the others.
void AlignmentTest::removedAndReparentedChildren()
{
    AlignHost h;
    auto* top = h.add<TZelvoRect>({0, 0, 10, 40}, alTop);
    auto* client = h.add<TZelvoCirc>({0, 0, 10, 10}, alClient);
    QCOMPARE(boundsOf(*client), QRect(0, 40, 400, 260));
    delete top;
    QCOMPARE(boundsOf(*client), QRect(0, 0, 400, 300));

    auto* other = new QWidget(&h.host.window);
    other->setGeometry(500, 0, 200, 100);
    other->show();
    auto* left = h.add<TZelvoEllipse>({0, 0, 30, 10}, alLeft);
    QCOMPARE(boundsOf(*client), QRect(30, 0, 370, 300));
    left->setParent(other);
    left->show();
    QCOMPARE(boundsOf(*client), QRect(0, 0, 400, 300));
    QCOMPARE(boundsOf(*left), QRect(0, 0, 30, 100));
}

QTEST_MAIN(AlignmentTest)
#include "AlignmentTest.moc"
