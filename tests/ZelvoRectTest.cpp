// TZelvoRect: its model, what it paints, and how it answers the mouse.  Painting is checked
// on the pixels of the control rendered on a parent of a known colour; the mouse is driven
// with QTest on a shown window (QT_QPA_PLATFORM=offscreen).

#include "TestControls.h"
#include "TestPixels.h"

#include <ZelvoRect.h>

#include <ExceptionHandler.h>
#include <Picture.h>
#include <StringUtils.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <climits>
#include <functional>

using namespace Zelvo;

namespace {

// A colour none of the pens and brushes in these tests uses, so finding it means the control
// painted nothing there. Its green leads red by 120 and blue by 70, which inkBox counts as green
// ink: look for green text only where the shape's fill covers the parent.
const QColor kParentColour(0x28, 0xA0, 0x5A);
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;
// QColor::rgb sets the alpha byte to 255, so it is masked off to compare equal with rgbAt. The
// constant is computed from kParentColour and has to stay below it, since both are initialised in
// the order they are written.
const QRgb kParent = kParentColour.rgb() & 0xFFFFFF;

// A pixel in the coordinates of the grabbed control, with the colour as 0xRRGGBB and no alpha
// byte; a colour with alpha set would never match rgbAt.
struct Px {
    int x, y;
    QRgb colour;
};
using Pixels = QList<Px>;

// Empty when every listed pixel has its colour, otherwise the mismatches.
QString mismatches(const QImage& image, const Pixels& expected)
{
    // Gathers the wrong pixels instead of stopping at the first, so one failed run shows the whole
    // pattern of the error. The points must lie within the image.
    QStringList out;
    for (const Px& p : expected)
        if (rgbAt(image, p.x, p.y) != p.colour)
            out << QStringLiteral("(%1,%2) is %3, expected %4")
                       .arg(p.x).arg(p.y).arg(hex(rgbAt(image, p.x, p.y)), hex(p.colour));
    return out.join(QStringLiteral("; "));
}

// Text is antialiased: a pixel belongs to text of a pure colour when that colour's channel
// clearly dominates the other two.
enum Channel { Red = 0, Green = 1, Blue = 2 };
// The lead must exceed 60 over both other channels. Red text at half coverage on white is about
// (255, 128, 128), a lead of 127, and counts; a faint edge of (255, 200, 200) leads by 55 and does
// not. White, black and greys lead by 0, and yellow or aqua have two equal top channels, so none
// of them passes as ink.
bool dominated(QRgb p, Channel channel)
{
    const int c[3] = {qRed(p), qGreen(p), qBlue(p)};
    for (int i = 0; i < 3; ++i)
        if (i != channel && c[channel] - c[i] <= 60) return false;
    return true;
}
// Bounding box of the ink of one colour, in image coordinates; an empty result means none was
// found. A null region stands for the whole image, and a given one is clipped to the image so that
// the scan never reads outside it.
QRect inkBox(const QImage& image, Channel channel, QRect region = {})
{
    if (region.isNull()) region = image.rect();
    region &= image.rect();
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (dominated(image.pixel(x, y), channel)) box |= QRect(x, y, 1, 1);
    return box;
}

// Counts the paints a widget receives, whoever handles them.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        // False passes the event on to the widget. Returning true would swallow the paint, and the
        // control under test would stay unpainted while the count went up.
        return false;
    }
};

// A control placed at a known position on a shown parent window, with the mouse helpers.
class Scene {
public:
    // Properties are normally set between this constructor and show(), so that the first paint
    // already uses them. Left and Top differ by default, which makes an expected rectangle or text
    // that swaps the two fail.
    explicit Scene(int left = 100, int top = 122, int width = 100, int height = 100)
    {
        parent.resize(400, 400);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, kParentColour);
        parent.setPalette(palette);
        // With the background filled automatically, the parent paints its palette colour under the
        // control, and areas the control leaves alone show kParentColour.
        parent.setAutoFillBackground(true);
        // A sibling away from the control: once it has been painted, every repaint that
        // was requested before it has been carried out too (one pass per window).
        fence = new QWidget(&parent);
        fence->setGeometry(390, 390, 10, 10);
        fence->installEventFilter(&fencePaints);
        rect = new TZelvoRect(&parent);
        rect->SetBounds(left, top, width, height);
        rect->installEventFilter(&paints);
    }
    // A failed QCOMPARE returns from the test at once, possibly between press and release. Letting
    // go of what is still held keeps a pressed button from carrying over into the next test. The
    // body runs before the members are destroyed, so rect still exists.
    ~Scene()
    {
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton})
            if (m_held.testFlag(b)) QTest::mouseRelease(rect, b, {}, QPoint(1, 1));
    }

    // False when the window is not exposed in time or the fence never paints, hence the QVERIFY
    // around the calls. On success the pointer rests at (2, 2) of the parent, off a control at the
    // default position, so such tests start without hover.
    bool show()
    {
        // Keep the pointer off the place where the window appears: Qt gives a widget shown
        // under the pointer an enter that no leave follows when the pointer moves on.
        QCursor::setPos(parent.screen()->geometry().bottomRight());
        QCoreApplication::processEvents();
        parent.show();
        if (!QTest::qWaitForWindowExposed(&parent)) return false;
        // Two distinct spots, so the pointer really moves even if it already rests on one.
        pointTo(&parent, QPoint(1, 1));
        pointTo(&parent, QPoint(2, 2));
        return settle();
    }

    // Lets every pending repaint happen.
    bool settle()
    {
        // The count is taken before the update request; the wait then runs the event loop until
        // the fence has painted once more. A time-out gives false.
        const int before = fencePaints.count;
        fence->update();
        return QTest::qWaitFor([&] { return fencePaints.count > before; });
    }
    // How many times the control repainted because of action; -1 if the window never painted.
    int repaintsBy(const std::function<void()>& action)
    {
        // Repaints requested earlier are flushed first, or they would be counted as the action's.
        // The second settle waits for those the action asked for. Qt merges several update
        // requests into one paint, so the result tells whether a repaint happened, not how many
        // were requested.
        if (!settle()) return -1;
        const int before = paints.count;
        action();
        if (!settle()) return -1;
        return paints.count - before;
    }

    // The parent's pixels where the control lies, in control coordinates.
    QImage shot() { return parent.grab(rect->geometry()).toImage().convertToFormat(QImage::Format_RGB32); }

    // Mouse input.  While no button is held, the pointer moves as the window system reports
    // it (QTest::mouseMove), so Qt derives enter and leave from it and hands the control a
    // move without buttons.  A button pressed with QTest::mousePress goes straight to the
    // control; from then on until the release Qt passes the control no pointer movement of
    // its own, so the helpers below deliver what the platform would: moves with the held
    // buttons wherever the pointer is (mouse capture), and enter and leave notifications.
    void pointTo(QWidget* widget, QPoint local)
    {
        // While a button is held, moves have to go through dragTo, which states the buttons
        // itself.
        Q_ASSERT(m_held == Qt::NoButton);
        QTest::mouseMove(widget, local);
    }
    void pointTo(QPoint local) { pointTo(rect, local); }
    // Positions must not be (0, 0): QTest takes that for "the centre".
    void press(QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        m_held |= button;
        QTest::mousePress(rect, button, {}, local);
    }
    void release(QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        m_held &= ~Qt::MouseButtons(button);
        QTest::mouseRelease(rect, button, {}, local);
    }
    // QTest::mouseMove would carry QTest's own idea of the held buttons; this states them.
    void dragTo(QPoint local, Qt::MouseButtons buttons = Qt::LeftButton) { send(local, buttons); }
    void send(QPoint local, Qt::MouseButtons buttons)
    {
        // A move event names no changed button, so the first button argument is NoButton and the
        // held ones go in the second. The position is relative to the control's origin at the time
        // of the call: after a drag step has moved the control, the same local point is another
        // place on the screen.
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(rect->mapToGlobal(local)),
                         Qt::NoButton, buttons, Qt::NoModifier);
        // sendEvent delivers straight to the control and returns when it has been handled. No hit
        // test by Qt comes in between, so the point may lie far outside the control, and bounds
        // and counters can be compared right after the call.
        QApplication::sendEvent(rect, &move);
    }
    void enter(QPoint local)
    {
        QEnterEvent event{QPointF(local), QPointF(local), QPointF(rect->mapToGlobal(local))};
        QApplication::sendEvent(rect, &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(rect, &event);
    }

    QRect bounds() const { return boundsOf(*rect); }

    // Owns fence and rect as child widgets. As the first of these members it is destroyed last,
    // after both counters; Qt removes a destroyed QObject from the event filters it was installed
    // as.
    QWidget parent;
    QWidget* fence;
    TZelvoRect* rect;
    PaintCounter paints;
    PaintCounter fencePaints;

private:
    // The scene's own record of the pressed buttons. press and release keep it up to date, pointTo
    // asserts that it is empty, and the destructor releases what it still lists.
    Qt::MouseButtons m_held;
};

// The documented drawing calls ("R x1 y1 x2 y2", "E ...", "M x y", "L x y") carried out by
// the platform's canvas on a white 100 x 100 image, black pen of penWidth, white brush.
QImage drawnBy(const QString& script, int penWidth)
{
    // The size equals the scene's default control, so coordinates in the script are control
    // coordinates and the result can be compared with shot() pixel by pixel. An empty script gives
    // a plain white image.
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the canvas's life before the image is returned.
        TCanvas canvas(&image);
        canvas.Pen()->SetWidth(penWidth);
        const QStringList t = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < t.size();) {
            const QString op = t[i++];
            // Takes the next word as a number and advances i, which is why the loop header has no
            // increment. The values go into named variables first: C++ does not fix the order in
            // which function arguments are evaluated, so four n() calls inside Rectangle(...)
            // could swap coordinates. A letter with too few numbers behind it would read past the
            // list.
            const auto n = [&] { return t[i++].toInt(); };
            if (op == QLatin1String("R")) { const int a = n(), b = n(), c = n(), d = n(); canvas.Rectangle(a, b, c, d); }
            else if (op == QLatin1String("E")) { const int a = n(), b = n(), c = n(), d = n(); canvas.Ellipse(a, b, c, d); }
            else if (op == QLatin1String("M")) { const int a = n(), b = n(); canvas.MoveTo(a, b); }
            else if (op == QLatin1String("L")) { const int a = n(), b = n(); canvas.LineTo(a, b); }
        }
    }
    return image;
}

// Points differing from white, row by row. The region is not clipped, unlike in inkBox, so it has
// to lie within the image.
QList<QPoint> nonWhite(const QImage& image, QRect region)
{
    QList<QPoint> out;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (rgbAt(image, x, y) != kWhite) out << QPoint(x, y);
    return out;
}

// Brings two lists into one order, by y and then x, so that they compare as sets. Duplicates go
// because expected shapes are built from lines that cross: both arms of the 5-pixel cross contain
// (50, 50). std::unique drops equal neighbours only, so sorting has to come first.
QList<QPoint> sorted(QList<QPoint> points)
{
    std::sort(points.begin(), points.end(), [](QPoint a, QPoint b) {
        return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

// A red picture with one blue pixel at the bottom left. Drawn opaque it would show blue there;
// drawn transparent, the shape's fill shows instead, and customCenterMark uses this to tell the
// two apart. Both sides must be at least 1.
QImage solidPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The bottom-left pixel's colour is the see-through one of a transparent bitmap.
    image.setPixel(0, height - 1, qRgb(0, 0, 255));
    return image;
}

using RectAction = std::function<void(TZelvoRect*)>;

} // namespace

// Lets the pixel lists and actions be used as column types with addColumn and QFETCH. The macro
// specialises a Qt template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Pixels)
Q_DECLARE_METATYPE(RectAction)

class ZelvoRectTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    // model
    void defaults();
    // Qt Test pairs a slot with its _data slot by name and runs the test once per row; if one is
    // renamed without the other, the test runs without its rows and QFETCH fails.
    void geometryQueries_data();
    void geometryQueries();
    void settersCopyTheGivenObject();
    void repaintRequests_data();
    void repaintRequests();

    // painting
    void defaultLook();
    void boxPosPlacesTheOutline_data();
    void boxPosPlacesTheOutline();
    void centerMark_data();
    void centerMark();
    void centerMarkNeedsRoomInTheShape_data();
    void centerMarkNeedsRoomInTheShape();
    void customCenterMark_data();
    void customCenterMark();
    void displayText_data();
    void displayText();
    void readoutPosition_data();
    void readoutPosition();
    void readoutFit_data();
    void readoutFit();
    void looks_data();
    void looks();
    void autoHideBoxes_data();
    void autoHideBoxes();
    void onPaintDrawsOnTopWithTheBoxStyles();

    // interaction
    void hitZones_data();
    void hitZones();
    void defaultCursorTakesEffectAtTheNextMove();
    void bodyDrag();
    void boxDrag_data();
    void boxDrag();
    void negativeBoxSizeNeverGivesNegativeSize();
    void onResizeFollowsEachCoordinate();
    void dragStepShowsEachCoordinateAtOnce_data();
    void dragStepShowsEachCoordinateAtOnce();
    void handlerMovingTheControlDuringADragStep();
    void dragStepLeavesNoStalePixels_data();
    void dragStepLeavesNoStalePixels();
    void dragKeepsTheZoneItBeganWith();
    void rightButtonFreezesTheZoneButMovesNothing();
    void enterAndLeaveDuringADragChangeNothing();
    void pressBeforeHoverKeepsTheNormalLook();

    // robustness
    void extremeValues_data();
    void extremeValues();

private:
    // Messages of exceptions thrown by handlers, filled through the function set in initTestCase
    // and examined by cleanup after each test.
    QStringList m_errors;
};

void ZelvoRectTest::initTestCase()
{
    // The platform reports a handler's exception instead of letting it through Qt; a test
    // must see it.
    SetExceptionHandler([this](const QString& message) { m_errors << message; });
}

// Qt Test calls this after each test function and each data row, so an exception in a handler
// fails the row that raised it even when the row's own checks passed.
void ZelvoRectTest::cleanup()
{
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('\n'))));
    m_errors.clear();
}

// ---- model ----

void ZelvoRectTest::defaults()
{
    // Created without a parent and never shown: the model can be read and changed without a
    // window.
    TZelvoRect r;
    QCOMPARE(r.Width(), 100);
    QCOMPARE(r.Height(), 100);
    QCOMPARE(r.BoxSize(), 5);
    QCOMPARE(r.BoxPos(), dbpInside);
    QCOMPARE(r.CenterMark(), cmNone);
    QCOMPARE(r.CenterMarkRadius(), 5);
    QCOMPARE(int(r.DefaultCursor()), int(crSizeAll));
    QCOMPARE(r.DisplayInfoFormat(), QStringLiteral("w: %w h: %h l: %l t: %t"));
    QVERIFY(!r.ActiveBoxAnimation());
    QVERIFY(!r.AutoHideBoxes());
    QVERIFY(!r.DisplayInfo());
    QVERIFY(!r.ActiveAnimation());
    // HitZone starts as hzTopLeft, so the control counts as over a box before any move.
    QVERIFY(r.IsOverBox());

    // Freshly built objects are the reference, so the test demands that the control leaves its
    // pens, brushes and fonts at their class defaults, whatever these are.
    const TPen freshPen;
    const TBrush freshBrush;
    const TFont freshFont;
    for (TPen* pen : {r.NormalPen(), r.ActivePen(), r.NormalBoxPen(), r.ActiveBoxPen()})
        QVERIFY(pen->SameAs(freshPen));
    for (TBrush* brush : {r.NormalBrush(), r.ActiveBrush(), r.NormalBoxBrush(), r.ActiveBoxBrush()})
        QVERIFY(brush->SameAs(freshBrush));
    QVERIFY(r.NormalDisplayFont()->SameAs(freshFont));
    QVERIFY(r.ActiveDisplayFont()->SameAs(freshFont));
    QVERIFY(r.NormalDisplayFont() != r.ActiveDisplayFont());
    QVERIFY(!r.CustomCenterMark()->Graphic());
    // Eleven separate objects: changing one must not change another.
    const QSet<const void*> owned{r.NormalPen(), r.ActivePen(), r.NormalBoxPen(), r.ActiveBoxPen(),
                               r.NormalBrush(), r.ActiveBrush(), r.NormalBoxBrush(), r.ActiveBoxBrush(),
                               r.NormalDisplayFont(), r.ActiveDisplayFont(), r.CustomCenterMark()};
    // A set keeps equal pointers once, so two properties sharing an object would bring the size
    // below 11.
    QCOMPARE(owned.size(), 11);

    QVERIFY(!r.OnPaint && !r.OnMouseEnter && !r.OnMouseLeave && !r.OnResize && !r.OnMouseMove);
    QCOMPARE(r.Anchors(), TAnchors(akLeft) | akTop);
    QCOMPARE(r.Align(), alNone);
    QVERIFY(r.ParentShowHint());
}

// The offset is 0, BoxSize / 2 or BoxSize for inside, middle and outside. Middle with box 5 moves
// the shape by 2 and takes 5 off the width: 102, 95 and centre 47. That width is one less than the
// 96 pixels the painted outline covers for an odd box. Outside with width 7 gives 7 - 10 = -3,
// whose half is -1 in C++, not -2; box -5 gives an offset of -2 and a width of 105.
void ZelvoRectTest::geometryQueries_data()
{
    QTest::addColumn<TDragBoxPos>("boxPos");
    QTest::addColumn<int>("boxSize");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("shape"); // ShapeLeft, ShapeTop, ShapeWidth, ShapeHeight
    QTest::addColumn<QPoint>("center");

    QTest::newRow("inside") << dbpInside << 5 << 100 << QRect(100, 122, 100, 100) << QPoint(50, 50);
    QTest::newRow("middle, odd box takes the box size off") << dbpMiddle << 5 << 100 << QRect(102, 124, 95, 95) << QPoint(47, 47);
    QTest::newRow("middle, even box") << dbpMiddle << 4 << 100 << QRect(102, 124, 96, 96) << QPoint(48, 48);
    QTest::newRow("outside") << dbpOutside << 5 << 100 << QRect(105, 127, 90, 90) << QPoint(45, 45);
    QTest::newRow("outside, width 8") << dbpOutside << 5 << 8 << QRect(105, 127, -2, 90) << QPoint(-1, 45);
    QTest::newRow("outside, width 7 truncates toward zero") << dbpOutside << 5 << 7 << QRect(105, 127, -3, 90) << QPoint(-1, 45);
    QTest::newRow("middle, negative box truncates toward zero") << dbpMiddle << -5 << 100 << QRect(98, 120, 105, 105) << QPoint(52, 52);
}

void ZelvoRectTest::geometryQueries()
{
    QFETCH(TDragBoxPos, boxPos);
    QFETCH(int, boxSize);
    QFETCH(int, width);
    QFETCH(QRect, shape);
    QFETCH(QPoint, center);

    TZelvoRect r;
    r.SetBounds(100, 122, width, 100);
    r.SetBoxSize(boxSize);
    r.SetBoxPos(boxPos);
    // The QRect carries four independent numbers here. It keeps the negative widths of some rows,
    // so they can be read back through width().
    QCOMPARE(r.ShapeLeft(), shape.x());
    QCOMPARE(r.ShapeTop(), shape.y());
    QCOMPARE(r.ShapeWidth(), shape.width());
    QCOMPARE(r.ShapeHeight(), shape.height());
    QCOMPARE(r.ShapeCenter(), (TPoint{center.x(), center.y()}));
}

// Three things are checked for a setter: the property still returns the same object afterwards,
// that object has taken over the values, and later changes to the source do not reach it. Callers
// may therefore pass a local object and keep earlier pointers to the property.
void ZelvoRectTest::settersCopyTheGivenObject()
{
    TZelvoRect r;

    TPen pen;
    pen.SetColor(clRed);
    pen.SetWidth(3);
    TPen* const ownPen = r.NormalPen();
    r.SetNormalPen(&pen);
    QCOMPARE(r.NormalPen(), ownPen);
    QCOMPARE(ownPen->Color(), clRed);
    QCOMPARE(ownPen->Width(), 3);
    pen.SetColor(clBlue);
    pen.SetWidth(7);
    QCOMPARE(ownPen->Color(), clRed);
    QCOMPARE(ownPen->Width(), 3);

    TBrush brush;
    brush.SetColor(clYellow);
    TBrush* const ownBrush = r.ActiveBoxBrush();
    r.SetActiveBoxBrush(&brush);
    brush.SetColor(clAqua);
    QCOMPARE(r.ActiveBoxBrush(), ownBrush);
    QCOMPARE(ownBrush->Color(), clYellow);

    TFont font;
    font.SetColor(clGreen);
    r.SetNormalDisplayFont(&font);
    font.SetColor(clMaroon);
    QCOMPARE(r.NormalDisplayFont()->Color(), clGreen);

    TPicture picture;
    const TBitmapGraphic graphic(solidPicture(8, 8));
    picture.SetGraphic(&graphic);
    TPicture* const ownPicture = r.CustomCenterMark();
    r.SetCustomCenterMark(&picture);
    // Emptying the source must not empty the control's picture, so the graphic inside is copied
    // too, not shared.
    picture.SetGraphic(nullptr);
    QCOMPARE(r.CustomCenterMark(), ownPicture);
    QVERIFY(ownPicture->Graphic());
    QCOMPARE(ownPicture->Width(), 8);
}

// A change made in place has to reach the control through the object's own notification, while a
// setter can request the repaint itself; both ways are listed. The control is not hovered in these
// rows, so changes to the active pens and brushes show nothing and request nothing.
void ZelvoRectTest::repaintRequests_data()
{
    QTest::addColumn<RectAction>("action");
    QTest::addColumn<bool>("repaints");

    const auto row = [](const char* name, RectAction action, bool repaints) {
        QTest::newRow(name) << action << repaints;
    };
    row("NormalPen.Color in place", [](TZelvoRect* r) { r->NormalPen()->SetColor(clRed); }, true);
    row("NormalBrush.Color in place", [](TZelvoRect* r) { r->NormalBrush()->SetColor(clRed); }, true);
    row("NormalBoxPen.Width in place", [](TZelvoRect* r) { r->NormalBoxPen()->SetWidth(2); }, true);
    row("NormalBoxBrush.Style in place", [](TZelvoRect* r) { r->NormalBoxBrush()->SetStyle(bsClear); }, true);
    row("NormalDisplayFont.Color in place", [](TZelvoRect* r) { r->NormalDisplayFont()->SetColor(clRed); }, true);
    // The fonts differ from the pens and brushes: changing the active one in place requests a
    // repaint although the normal look is showing.
    row("ActiveDisplayFont.Height in place", [](TZelvoRect* r) { r->ActiveDisplayFont()->SetHeight(-20); }, true);
    row("ActivePen.Color in place", [](TZelvoRect* r) { r->ActivePen()->SetColor(clRed); }, false);
    row("ActiveBrush.Color in place", [](TZelvoRect* r) { r->ActiveBrush()->SetColor(clRed); }, false);
    row("ActiveBoxPen.Color in place", [](TZelvoRect* r) { r->ActiveBoxPen()->SetColor(clRed); }, false);
    row("ActiveBoxBrush.Color in place", [](TZelvoRect* r) { r->ActiveBoxBrush()->SetColor(clRed); }, false);
    // Loading a graphic into the existing picture requests no repaint, whereas assigning through
    // the setter in the next row does.
    row("picture loaded into CustomCenterMark", [](TZelvoRect* r) {
        const TBitmapGraphic g(solidPicture(8, 8));
        r->CustomCenterMark()->SetGraphic(&g);
    }, false);
    row("SetCustomCenterMark", [](TZelvoRect* r) {
        TPicture p;
        const TBitmapGraphic g(solidPicture(8, 8));
        p.SetGraphic(&g);
        r->SetCustomCenterMark(&p);
    }, true);
    // The local pen is gone when the action returns, and the repaint follows later, so the control
    // must paint from its own copy.
    row("SetNormalPen", [](TZelvoRect* r) { TPen p; p.SetColor(clRed); r->SetNormalPen(&p); }, true);
    row("SetActivePen", [](TZelvoRect* r) { TPen p; p.SetColor(clRed); r->SetActivePen(&p); }, false);
    row("SetActiveBoxBrush", [](TZelvoRect* r) { TBrush b; b.SetColor(clRed); r->SetActiveBoxBrush(&b); }, false);
    // Setting the current value again repaints as well: the setter does not compare first.
    row("SetBoxSize to its current value", [](TZelvoRect* r) { r->SetBoxSize(r->BoxSize()); }, true);
    row("SetCenterMark to its current value", [](TZelvoRect* r) { r->SetCenterMark(r->CenterMark()); }, true);
    row("SetDisplayInfoFormat", [](TZelvoRect* r) { r->SetDisplayInfoFormat(QStringLiteral("%w")); }, true);
    row("SetDefaultCursor", [](TZelvoRect* r) { r->SetDefaultCursor(crHandPoint); }, false);
}

void ZelvoRectTest::repaintRequests()
{
    QFETCH(RectAction, action);
    QFETCH(bool, repaints);

    Scene s;
    QVERIFY(s.show());
    // A result of -1 means the window stopped painting. It is checked apart, or it would pass as
    // "no repaint" in the rows that expect none.
    const int n = s.repaintsBy([&] { action(s.rect); });
    QVERIFY2(n >= 0, "the window never repainted");
    QCOMPARE(n > 0, repaints);
}

// ---- painting ----

void ZelvoRectTest::defaultLook()
{
    Scene s;
    QVERIFY(s.show());
    const QImage image = s.shot();
    // Right and bottom bounds are exclusive: the box (0, 0, 5, 5) covers 0 to 4, so its outline is
    // at 4 and the pixel at 5 already shows the shape's fill. For the boxes the list takes pixels
    // on the outline, in the fill and just outside, which catches a box that is shifted or one
    // pixel too large.
    const Pixels expected{
        // outline of the 100 x 100 rectangle and its fill
        {20, 0, kBlack}, {0, 20, kBlack}, {99, 20, kBlack}, {20, 99, kBlack}, {20, 1, kWhite}, {50, 50, kWhite},
        // top-left box (0, 0, 5, 5)
        {4, 2, kBlack}, {2, 4, kBlack}, {2, 2, kWhite}, {5, 2, kWhite}, {2, 5, kWhite},
        // top-middle box (48, 0, 52, 5): four pixels wide
        {48, 2, kBlack}, {51, 2, kBlack}, {49, 4, kBlack}, {49, 2, kWhite}, {50, 2, kWhite},
        {47, 2, kWhite}, {52, 2, kWhite}, {50, 5, kWhite},
        // top-right box (95, 0, 100, 5)
        {95, 2, kBlack}, {97, 4, kBlack}, {97, 2, kWhite}, {94, 2, kWhite},
        // middle-left box (0, 48, 5, 52)
        {2, 48, kBlack}, {2, 51, kBlack}, {4, 50, kBlack}, {2, 49, kWhite}, {2, 47, kWhite}, {2, 52, kWhite},
        // middle-right box (95, 48, 100, 52)
        {95, 50, kBlack}, {97, 48, kBlack}, {97, 51, kBlack}, {97, 50, kWhite}, {94, 50, kWhite},
        // bottom-left box (0, 95, 5, 100)
        {2, 95, kBlack}, {4, 97, kBlack}, {2, 97, kWhite}, {2, 94, kWhite},
        // bottom-middle box (48, 95, 52, 100)
        {48, 97, kBlack}, {51, 97, kBlack}, {49, 95, kBlack}, {50, 97, kWhite}, {47, 97, kWhite}, {52, 97, kWhite},
        // bottom-right box (95, 95, 100, 100)
        {95, 97, kBlack}, {97, 95, kBlack}, {97, 97, kWhite}, {94, 97, kWhite}, {97, 94, kWhite},
    };
    const QString wrong = mismatches(image, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The rows follow one horizontal line through the left and right edge and one vertical line
// through top and bottom, with the pixels on both sides of the outline. A parent pixel outside and
// a white one inside show that the outline is exactly where it should be.
void ZelvoRectTest::boxPosPlacesTheOutline_data()
{
    QTest::addColumn<TDragBoxPos>("boxPos");
    QTest::addColumn<int>("boxSize");
    QTest::addColumn<Pixels>("expected");

    QTest::newRow("inside") << dbpInside << 5 << Pixels{
        {0, 30, kBlack}, {1, 30, kWhite}, {30, 0, kBlack}, {99, 30, kBlack}, {20, 2, kWhite}};
    // Outline (2, 2, 98, 98); the boxes stay at the bounds and are drawn over it.
    QTest::newRow("middle") << dbpMiddle << 5 << Pixels{
        {2, 30, kBlack}, {1, 30, kParent}, {3, 30, kWhite}, {97, 30, kBlack}, {98, 30, kParent},
        {30, 2, kBlack}, {30, 1, kParent}, {30, 97, kBlack}, {30, 98, kParent},
        {0, 0, kBlack}, {4, 2, kBlack}, {2, 2, kWhite}, {48, 2, kBlack}, {49, 2, kWhite}, {47, 2, kBlack}};
    // Half of 8 moves the outline in by 4, so it runs from 4 to 95. The top-left box still begins
    // at 0 and ends with its outline at 7; at (8, 2) the parent shows because the shape begins at
    // y = 4.
    QTest::newRow("middle, box 8") << dbpMiddle << 8 << Pixels{
        {4, 30, kBlack}, {3, 30, kParent}, {95, 30, kBlack}, {96, 30, kParent}, {7, 2, kBlack}, {8, 2, kParent}};
    // Outline (5, 5, 95, 95); the parent shows between the boxes and around the outline.
    QTest::newRow("outside") << dbpOutside << 5 << Pixels{
        {5, 30, kBlack}, {4, 30, kParent}, {6, 30, kWhite}, {94, 30, kBlack}, {95, 30, kParent},
        {30, 5, kBlack}, {30, 4, kParent}, {30, 94, kBlack}, {30, 95, kParent}, {20, 2, kParent},
        {4, 2, kBlack}, {2, 2, kWhite}, {48, 2, kBlack}, {49, 2, kWhite}, {5, 5, kBlack}, {6, 6, kWhite}};
}

void ZelvoRectTest::boxPosPlacesTheOutline()
{
    QFETCH(TDragBoxPos, boxPos);
    QFETCH(int, boxSize);
    QFETCH(Pixels, expected);

    Scene s;
    s.rect->SetBoxPos(boxPos);
    s.rect->SetBoxSize(boxSize);
    QVERIFY(s.show());
    const QString wrong = mismatches(s.shot(), expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The marks are centred on (50, 50). Half the radius is taken as an integer, so R 4 and R 5 give
// the same circle and the same cross, with arms of 2 pixels on each side; R 6 gives arms of 3.
void ZelvoRectTest::centerMark_data()
{
    QTest::addColumn<TCenterMark>("mark");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QString>("calls");        // the documented drawing calls
    QTest::addColumn<QList<QPoint>>("pixels"); // when not empty: exactly the pixels covered

    // Lists count pixels from a start point in equal steps. LineTo leaves out its end point, so "M
    // 50 48 L 50 53" covers y = 48 to 52, which is 5 pixels and not 6.
    const auto line = [](QPoint from, QPoint step, int count) {
        QList<QPoint> out;
        for (int i = 0; i < count; ++i) out << from + i * step;
        return out;
    };
    // Rectangle(48, 48, 52, 52) outlines 48 to 51. Top and bottom have 4 pixels each; the sides
    // add the 2 between them, since the corners are already counted.
    QList<QPoint> square = line({48, 48}, {1, 0}, 4) + line({48, 51}, {1, 0}, 4) + line({48, 49}, {0, 1}, 2)
        + line({51, 49}, {0, 1}, 2);
    const QList<QPoint> cross5 = line({50, 48}, {0, 1}, 5) + line({48, 50}, {1, 0}, 5);
    const QList<QPoint> cross6 = line({50, 47}, {0, 1}, 7) + line({47, 50}, {1, 0}, 7);
    // The strokes run from (48, 47) to (52, 51) and from (52, 47) to (48, 51) and meet at (50,
    // 49), one pixel above the shape's centre.
    const QList<QPoint> x5 = line({48, 47}, {1, 1}, 5) + line({52, 47}, {-1, 1}, 5);
    const QList<QPoint> x10 = line({47, 46}, {1, 1}, 7) + line({53, 46}, {-1, 1}, 7);

    QTest::newRow("none") << cmNone << 5 << 1 << QString() << QList<QPoint>();
    QTest::newRow("circle R 5") << cmCircle << 5 << 1 << "E 48 48 52 52" << QList<QPoint>();
    QTest::newRow("circle R 4") << cmCircle << 4 << 1 << "E 48 48 52 52" << QList<QPoint>();
    QTest::newRow("square R 5") << cmSquare << 5 << 1 << "R 48 48 52 52" << square;
    QTest::newRow("cross R 5") << cmCross << 5 << 1 << "M 50 48 L 50 53 M 48 50 L 53 50" << cross5;
    QTest::newRow("cross R 4") << cmCross << 4 << 1 << "M 50 48 L 50 53 M 48 50 L 53 50" << cross5;
    QTest::newRow("cross R 6") << cmCross << 6 << 1 << "M 50 47 L 50 54 M 47 50 L 54 50" << cross6;
    QTest::newRow("x-mark R 5, 1-pixel pen") << cmXMark << 5 << 1 << "M 48 47 L 53 52 M 52 47 L 47 52" << x5;
    // A 2-pixel pen uses other end points than a 1-pixel pen. No pixel list is given, so this row
    // relies on the comparison with drawnBy alone.
    QTest::newRow("x-mark R 5, 2-pixel pen") << cmXMark << 5 << 2 << "M 48 48 L 52 52 M 52 48 L 48 52" << QList<QPoint>();
    QTest::newRow("x-mark R 10, 1-pixel pen") << cmXMark << 10 << 1 << "M 47 46 L 54 53 M 53 46 L 46 53" << x10;
}

void ZelvoRectTest::centerMark()
{
    QFETCH(TCenterMark, mark);
    QFETCH(int, radius);
    QFETCH(int, penWidth);
    QFETCH(QString, calls);
    QFETCH(QList<QPoint>, pixels);

    Scene s;
    s.rect->SetCenterMark(mark);
    s.rect->SetCenterMarkRadius(radius);
    s.rect->NormalPen()->SetWidth(penWidth);
    QVERIFY(s.show());
    const QImage image = s.shot();
    // Inside this region there is only the shape's fill and the mark.
    const QRect region(10, 10, 80, 80);
    // The literal pixel list does not depend on the canvas. The comparison below does: an error in
    // the canvas would appear on both sides there and go unnoticed without this check.
    if (!pixels.isEmpty()) QCOMPARE(sorted(nonWhite(image, region)), sorted(pixels));
    const QImage reference = drawnBy(calls, penWidth);
    // White is both the shape's fill and the reference's background, so pixels without a mark
    // compare equal. QFAIL leaves at the first difference.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (rgbAt(image, x, y) != rgbAt(reference, x, y))
                QFAIL(qPrintable(QStringLiteral("(%1,%2) is %3, the documented calls give %4")
                                     .arg(x).arg(y).arg(hex(rgbAt(image, x, y)), hex(rgbAt(reference, x, y)))));
}

// The mark needs both sides of the shape to be strictly larger than the radius, here the default
// 5. Each row makes one side tight and leaves the other at 100, so both conditions are tested
// separately.
void ZelvoRectTest::centerMarkNeedsRoomInTheShape_data()
{
    // dbpOutside with BoxSize 5 takes 10 off each side: ShapeWidth is Width - 10.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("ShapeWidth 5 = R") << 15 << 100 << false;
    QTest::newRow("ShapeWidth 6 > R") << 16 << 100 << true;
    QTest::newRow("ShapeHeight 5 = R") << 100 << 15 << false;
    QTest::newRow("ShapeHeight 6 > R") << 100 << 16 << true;
}

void ZelvoRectTest::centerMarkNeedsRoomInTheShape()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, drawn);

    Scene s(100, 122, width, height);
    s.rect->SetBoxPos(dbpOutside);
    s.rect->SetCenterMark(cmCross);
    QVERIFY(s.show());
    // Half the control's size is also the centre of the cross: for width 16 the shape starts at 5
    // and is 6 wide, and 5 + 3 = 8 = 16 / 2. Without the mark that pixel shows the white fill.
    QCOMPARE(rgbAt(s.shot(), width / 2, height / 2), drawn ? kBlack : kWhite);
}

// The picture is centred: (100 - 32) / 2 = 34 and (100 - 84) / 2 = 8. The limit is strict, so 85
// is already too large, and one side at the limit is enough to leave the picture out.
void ZelvoRectTest::customCenterMark_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QPoint>("origin");

    // Drawn when each side is less than 100 - 3 * 5 = 85.
    QTest::newRow("32 x 32") << QSize(32, 32) << true << QPoint(34, 34);
    QTest::newRow("84 x 84") << QSize(84, 84) << true << QPoint(8, 8);
    QTest::newRow("85 x 85") << QSize(85, 85) << false << QPoint();
    QTest::newRow("32 x 85") << QSize(32, 85) << false << QPoint();
    QTest::newRow("85 x 32") << QSize(85, 32) << false << QPoint();
}

void ZelvoRectTest::customCenterMark()
{
    QFETCH(QSize, size);
    QFETCH(bool, drawn);
    QFETCH(QPoint, origin);

    Scene s;
    TPicture picture;
    const TBitmapGraphic graphic(solidPicture(size.width(), size.height()));
    picture.SetGraphic(&graphic);
    s.rect->SetCustomCenterMark(&picture);
    s.rect->SetCenterMark(cmCustom);
    QVERIFY(s.show());
    const QImage image = s.shot();
    const QRgb red = 0xFF0000;
    if (drawn) {
        // Last column and row the picture covers: for 32 x 32 at (34, 34) both are 65. The pixels
        // just beyond them and just before the origin must be white, which fixes position and size
        // together.
        const int r = origin.x() + size.width() - 1, b = origin.y() + size.height() - 1;
        const Pixels expected{{origin.x(), origin.y(), red}, {r, origin.y(), red}, {r, b, red},
                              {origin.x() - 1, origin.y(), kWhite}, {origin.x(), origin.y() - 1, kWhite},
                              {r + 1, b, kWhite}, {r, b + 1, kWhite},
                              // the see-through colour shows the fill: the picture was made transparent
                              {origin.x(), b, kWhite}};
        const QString wrong = mismatches(image, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    } else {
        QVERIFY(inkBox(image, Red).isEmpty());
    }
    // Painting the mark is what turns Transparent on in the control's graphic, so the flag stays
    // off for a picture that was too large to be drawn.
    QCOMPARE(s.rect->CustomCenterMark()->Graphic()->Transparent(), drawn);
}

// Placeholders work in either case and at each occurrence; unknown ones stay as they are. "%%w" is
// no escape: the first percent sign remains and "%w" becomes 100. The numbers describe the shape
// and not the control, so dbpOutside turns 100, 122, 100, 100 into 105, 127, 90, 90, and a width
// of 8 gives -2.
void ZelvoRectTest::displayText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<TDragBoxPos>("boxPos");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");

    QTest::newRow("default template") << TZelvoRect::DefaultDisplayInfoFormat << dbpInside << 100 << "w: 100 h: 100 l: 100 t: 122";
    QTest::newRow("upper case") << "%W x %H" << dbpInside << 100 << "100 x 100";
    QTest::newRow("double percent") << "%%w" << dbpInside << 100 << "%100";
    QTest::newRow("unknown placeholder") << "%x" << dbpInside << 100 << "%x";
    QTest::newRow("every occurrence") << "%w%W %T%t" << dbpInside << 100 << "100100 122122";
    QTest::newRow("shape geometry, middle") << "%l %t %w %h" << dbpMiddle << 100 << "102 124 95 95";
    QTest::newRow("shape geometry, outside") << "%l %t %w %h" << dbpOutside << 100 << "105 127 90 90";
    QTest::newRow("negative width") << "%w" << dbpOutside << 8 << "-2";
}

void ZelvoRectTest::displayText()
{
    QFETCH(QString, format);
    QFETCH(TDragBoxPos, boxPos);
    QFETCH(int, width);
    QFETCH(QString, text);

    // The text is computed from the properties alone, so neither a parent nor a paint is needed.
    TZelvoRect r;
    r.SetBounds(100, 122, width, 100);
    r.SetBoxPos(boxPos);
    r.SetDisplayInfoFormat(format);
    QCOMPARE(r.DisplayText(), text);
}

// For pen 3 and box 5 the origin is 6 + 10 = 16 across and 6 + 5 = 11 down. The box size counts
// twice horizontally but once vertically, and the rows vary pen and box separately to tell their
// shares apart.
void ZelvoRectTest::readoutPosition_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("boxSize");
    QTest::addColumn<QPoint>("origin"); // (2 PW + 2 B, 2 PW + B)

    QTest::newRow("pen 1, box 5") << 1 << 5 << QPoint(12, 7);
    QTest::newRow("pen 3, box 5") << 3 << 5 << QPoint(16, 11);
    QTest::newRow("pen 1, box 8") << 1 << 8 << QPoint(18, 10);
}

void ZelvoRectTest::readoutPosition()
{
    QFETCH(int, penWidth);
    QFETCH(int, boxSize);
    QFETCH(QPoint, origin);

    const QString format = QStringLiteral("H%w");
    Scene s;
    s.rect->SetDisplayInfo(true);
    s.rect->SetDisplayInfoFormat(format);
    s.rect->NormalDisplayFont()->SetColor(clRed);
    s.rect->NormalPen()->SetWidth(penWidth);
    s.rect->SetBoxSize(boxSize);
    QVERIFY(s.show());
    // Red text cannot be mistaken for the black outlines or the white fill, so the ink box is that
    // of the text alone.
    const QRect drawn = inkBox(s.shot(), Red);
    QVERIFY(!drawn.isEmpty());

    // The same text drawn by the platform's canvas into the documented rectangle.
    const QString text = s.rect->DisplayText();
    QImage reference(100, 100, QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        // The reference canvas starts with the default font and gets the same colour as the
        // control's. Its white ground equals the shape's fill, so the edges blend alike and the
        // two ink boxes can be compared exactly.
        TCanvas canvas(&reference);
        canvas.Font()->SetColor(clRed);
        canvas.TextRect(Rect(origin.x(), origin.y(), origin.x() + canvas.TextWidth(text),
                             origin.y() + canvas.TextHeight(text)),
                        text);
    }
    QCOMPARE(drawn, inkBox(reference, Red));
}

void ZelvoRectTest::readoutFit_data()
{
    // The control is made exactly as large as the text needs (4 PW + 2 B + text, PW 1, B 5)
    // plus extraWidth and extraHeight; the text fits only with room to spare on both axes.
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<int>("extraHeight");
    QTest::addColumn<bool>("drawn");

    const QString oneLine = QStringLiteral("Hello");
    // The fit test takes the widest line, not the text as one line, and one line height per line.
    const QString lines = QStringLiteral("Ab\r\nLonger line\nC");
    QTest::newRow("one line fits") << oneLine << 1 << 1 << true;
    QTest::newRow("one line, width at the limit") << oneLine << 0 << 1 << false;
    QTest::newRow("one line, height at the limit") << oneLine << 1 << 0 << false;
    QTest::newRow("three lines fit") << lines << 1 << 1 << true;
    QTest::newRow("three lines, width at the limit") << lines << 0 << 1 << false;
    QTest::newRow("three lines, height at the limit") << lines << 1 << 0 << false;
}

void ZelvoRectTest::readoutFit()
{
    QFETCH(QString, format);
    QFETCH(int, extraWidth);
    QFETCH(int, extraHeight);
    QFETCH(bool, drawn);

    // One pixel is enough: the canvas is used for measuring text and nothing is drawn. The
    // control's font is still the default apart from its colour, so these measurements hold for it
    // too.
    QImage scratch(1, 1, QImage::Format_RGB32);
    TCanvas metrics(&scratch);
    const QStringList lines = SplitLines(format);
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.TextWidth(line));
    // Four pen widths of 1 and two boxes of 5 make 14. For "Hello" with a measured width w, a
    // control 14 + w wide leaves no spare pixel and hides the text, and 15 + w shows it, provided
    // the height has a pixel to spare as well.
    const int margin = 4 * 1 + 2 * 5;
    const int width = margin + widest + extraWidth;
    // One line height per entry of SplitLines, which must separate lines at "\r\n" and at "\n"
    // alike for the three-line rows to come out right.
    const int height = margin + int(lines.size()) * metrics.TextHeight(format) + extraHeight;

    Scene s(100, 122, width, height);
    s.rect->SetDisplayInfo(true);
    s.rect->SetDisplayInfoFormat(format);
    s.rect->NormalDisplayFont()->SetColor(clRed);
    QVERIFY(s.show());
    QCOMPARE(!inkBox(s.shot(), Red).isEmpty(), drawn);
}

// Shape and boxes switch to the active look separately, each needing hover and its own animation
// flag. While designing, hover does not activate either of them.
void ZelvoRectTest::looks_data()
{
    QTest::addColumn<bool>("shapeAnimation");
    QTest::addColumn<bool>("boxAnimation");
    QTest::addColumn<bool>("designing");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("activeShape");
    QTest::addColumn<bool>("activeBoxes");

    QTest::newRow("not hovered") << true << true << false << false << false << false;
    QTest::newRow("hovered") << true << true << false << true << true << true;
    QTest::newRow("hovered, shape animation only") << true << false << false << true << true << false;
    QTest::newRow("hovered, box animation only") << false << true << false << true << false << true;
    QTest::newRow("hovered, no animation") << false << false << false << true << false << false;
    QTest::newRow("hovered while designing") << true << true << true << true << false << false;
}

void ZelvoRectTest::looks()
{
    QFETCH(bool, shapeAnimation);
    QFETCH(bool, boxAnimation);
    QFETCH(bool, designing);
    QFETCH(bool, hovered);
    QFETCH(bool, activeShape);
    QFETCH(bool, activeBoxes);

    Scene s;
    TZelvoRect* r = s.rect;
    // The active styles and the two fonts get colours of their own, so a pixel tells which object
    // painted it and a mix-up of pen and brush or of shape and box is noticed.
    r->ActiveBrush()->SetColor(clYellow);
    r->ActivePen()->SetColor(clRed);
    r->ActiveBoxBrush()->SetColor(clAqua);
    r->ActiveBoxPen()->SetColor(clFuchsia);
    r->NormalDisplayFont()->SetColor(clGreen);
    r->ActiveDisplayFont()->SetColor(clBlue);
    r->SetDisplayInfo(true);
    r->SetDisplayInfoFormat(QStringLiteral("%w"));
    r->SetActiveAnimation(shapeAnimation);
    r->SetActiveBoxAnimation(boxAnimation);
    r->SetDesigning(designing);
    QVERIFY(s.show());
    // (60, 60) is in the body, off the boxes and the sampled pixels. The boxes must turn active
    // even so: hovering anywhere on the control is enough.
    if (hovered) s.pointTo(QPoint(60, 60));
    QVERIFY(s.settle());

    const QImage image = s.shot();
    const Pixels expected{
        {50, 50, activeShape ? rgbOf(clYellow) : kWhite},  // shape fill
        {20, 0, activeShape ? rgbOf(clRed) : kBlack},      // shape outline
        {2, 2, activeBoxes ? rgbOf(clAqua) : kWhite},      // box fill
        {4, 2, activeBoxes ? rgbOf(clFuchsia) : kBlack},   // box outline
    };
    const QString wrong = mismatches(image, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The read-out font follows the shape's look.
    const QRect textArea(6, 6, 60, 30);
    QCOMPARE(inkBox(image, Blue, textArea).isEmpty(), !activeShape);
    QCOMPARE(inkBox(image, Green, textArea).isEmpty(), activeShape);
}

void ZelvoRectTest::autoHideBoxes_data()
{
    QTest::addColumn<bool>("designing");
    QTest::addColumn<bool>("hovered");

    QTest::newRow("not hovered") << false << false;
    QTest::newRow("hovered") << false << true;
    // The box rule looks at the hover state only, not at design time.
    QTest::newRow("designing, not hovered") << true << false;
    QTest::newRow("designing, hovered") << true << true;
}

void ZelvoRectTest::autoHideBoxes()
{
    QFETCH(bool, designing);
    QFETCH(bool, hovered);

    Scene s;
    s.rect->NormalBoxBrush()->SetColor(clAqua);
    s.rect->SetAutoHideBoxes(true);
    s.rect->SetDesigning(designing);
    QVERIFY(s.show());
    if (hovered) s.pointTo(QPoint(60, 60));
    QVERIFY(s.settle());
    const QRgb boxFill = rgbOf(clAqua);
    // With the default dbpInside the shape fills the whole control, so a hidden box leaves the
    // white fill at its place and not the parent's colour. Two opposite corners are read.
    QCOMPARE(rgbAt(s.shot(), 2, 2), hovered ? boxFill : kWhite);
    QCOMPARE(rgbAt(s.shot(), 97, 97), hovered ? boxFill : kWhite);

    // Leaving hides them again.
    s.pointTo(&s.parent, QPoint(20, 20));
    QVERIFY(s.settle());
    QCOMPARE(rgbAt(s.shot(), 2, 2), kWhite);
}

void ZelvoRectTest::onPaintDrawsOnTopWithTheBoxStyles()
{
    Scene s;
    s.rect->NormalBoxPen()->SetColor(clBlue);
    s.rect->NormalBoxBrush()->SetColor(clYellow);
    QObject* sender = nullptr;
    // The handler runs inside the control's paint, where Canvas() still holds the box pen and
    // brush. It draws the rectangle without choosing styles and changes the brush afterwards, so
    // blue and yellow in the picture prove what was selected on entry.
    s.rect->OnPaint = [&](TObject* from) {
        sender = from;
        TCanvas* canvas = s.rect->Canvas();
        canvas->Rectangle(20, 20, 40, 40);
        canvas->Brush()->SetColor(clRed);
        canvas->FillRect(Rect(0, 0, 10, 10));
    };
    QVERIFY(s.show());
    const QImage image = s.shot();
    QCOMPARE(sender, static_cast<QObject*>(s.rect));
    // Rectangle(20, 20, 40, 40) covers 20 to 39, hence blue at 39 and the shape's white at 19 and
    // 40.
    const Pixels expected{{20, 30, rgbOf(clBlue)}, {39, 30, rgbOf(clBlue)}, {30, 30, rgbOf(clYellow)},
                          {19, 30, kWhite}, {40, 30, kWhite},
                          // over the top-left box: the handler draws last
                          {2, 2, rgbOf(clRed)}, {4, 2, rgbOf(clRed)}};
    const QString wrong = mismatches(image, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// ---- interaction ----

void ZelvoRectTest::hitZones_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("overBox");

    QTest::newRow("(3,4) top-left") << QPoint(3, 4) << int(crSizeNWSE) << true;
    QTest::newRow("(5,5) top-left, edge of its reach") << QPoint(5, 5) << int(crSizeNWSE) << true;
    QTest::newRow("(6,5) body") << QPoint(6, 5) << int(crSizeAll) << false;
    QTest::newRow("(50,5) top-middle") << QPoint(50, 5) << int(crSizeNS) << true;
    QTest::newRow("(55,0) top-middle, edge of its reach") << QPoint(55, 0) << int(crSizeNS) << true;
    QTest::newRow("(56,0) body") << QPoint(56, 0) << int(crSizeAll) << false;
    QTest::newRow("(97,52) middle-right") << QPoint(97, 52) << int(crSizeWE) << true;
    QTest::newRow("(2,45) middle-left") << QPoint(2, 45) << int(crSizeWE) << true;
    QTest::newRow("(95,4) top-right") << QPoint(95, 4) << int(crSizeNESW) << true;
    QTest::newRow("(4,95) bottom-left") << QPoint(4, 95) << int(crSizeNESW) << true;
    QTest::newRow("(45,99) bottom-middle") << QPoint(45, 99) << int(crSizeNS) << true;
    QTest::newRow("(96,99) bottom-right") << QPoint(96, 99) << int(crSizeNWSE) << true;
    QTest::newRow("(50,50) body") << QPoint(50, 50) << int(crSizeAll) << false;
}

void ZelvoRectTest::hitZones()
{
    QFETCH(QPoint, point);
    QFETCH(int, cursor);
    QFETCH(bool, overBox);

    Scene s;
    QVERIFY(s.show());
    // A move without buttons is what updates the zone; cursor and IsOverBox are both read from
    // that one move.
    s.pointTo(point);
    QCOMPARE(int(s.rect->Cursor()), cursor);
    QCOMPARE(s.rect->IsOverBox(), overBox);
}

void ZelvoRectTest::defaultCursorTakesEffectAtTheNextMove()
{
    Scene s;
    QVERIFY(s.show());
    s.pointTo(QPoint(50, 50));
    QCOMPARE(int(s.rect->Cursor()), int(crSizeAll));
    s.rect->SetDefaultCursor(crHandPoint);
    QCOMPARE(int(s.rect->Cursor()), int(crSizeAll));
    // A point in the same zone: the new cursor must be taken at the next move even though the zone
    // does not change.
    s.pointTo(QPoint(51, 50));
    QCOMPARE(int(s.rect->Cursor()), int(crHandPoint));
}

void ZelvoRectTest::bodyDrag()
{
    Scene s;
    QVERIFY(s.show());
    QList<QPoint> moves;
    TShiftState lastShift;
    int resizes = 0;
    s.rect->OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) {
        moves << QPoint(x, y);
        lastShift = shift;
    };
    s.rect->OnResize = [&](TObject*) { ++resizes; };

    s.pointTo(QPoint(40, 40));
    s.press(QPoint(40, 40));
    // Hovering and pressing may have reported moves already; clearing the list leaves the drag
    // step's own.
    moves.clear();
    s.dragTo(QPoint(45, 38));
    QCOMPARE(s.bounds(), QRect(105, 120, 100, 100));
    QCOMPARE(moves, QList<QPoint>{QPoint(45, 38)}); // as received, before the move
    QVERIFY(lastShift.testFlag(ssLeft));
    // Left and Top are set one after the other and each change calls OnResize, so a diagonal move
    // makes two calls although the size stays the same.
    QCOMPARE(resizes, 2);

    // The grabbed point stays under the pointer: the pointer is now at (40, 40) again.
    resizes = 0;
    // Positions are relative to the control, which has moved by (5, -2). The pointer is therefore
    // back on the grabbed point, nothing changes and OnResize is not called.
    s.dragTo(QPoint(40, 40));
    QCOMPARE(s.bounds(), QRect(105, 120, 100, 100));
    QCOMPARE(resizes, 0);
    // No limit: the control may leave its parent.
    s.dragTo(QPoint(-500, -600));
    // From the grab at (40, 40) the pointer is off by (-540, -640): 105 - 540 = -435 and 120 - 640
    // = -520.
    QCOMPARE(s.bounds(), QRect(-435, -520, 100, 100));
    s.release(QPoint(40, 40));
}

// The last column counts the coordinates that change, since each makes its own OnResize call.
// Top-left to (20, 30) changes Left, Top, Width and Height, so 4; middle-left ignores the
// pointer's y and changes 2.
void ZelvoRectTest::boxDrag_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("boxSize");
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<int>("resizes");

    const QSize big(100, 100);
    QTest::newRow("bottom-right") << big << 5 << QPoint(97, 97) << QPoint(150, 80) << QRect(100, 122, 150, 80) << 2;
    QTest::newRow("top-left") << big << 5 << QPoint(2, 2) << QPoint(20, 30) << QRect(120, 152, 80, 70) << 4;
    QTest::newRow("top-middle") << big << 5 << QPoint(50, 2) << QPoint(70, 30) << QRect(100, 152, 100, 70) << 2;
    QTest::newRow("top-right") << big << 5 << QPoint(97, 2) << QPoint(120, 30) << QRect(100, 152, 120, 70) << 3;
    QTest::newRow("middle-left") << big << 5 << QPoint(2, 50) << QPoint(20, 70) << QRect(120, 122, 80, 100) << 2;
    QTest::newRow("middle-right") << big << 5 << QPoint(97, 50) << QPoint(60, 10) << QRect(100, 122, 60, 100) << 1;
    QTest::newRow("bottom-left") << big << 5 << QPoint(2, 97) << QPoint(20, 60) << QRect(120, 122, 80, 60) << 3;
    QTest::newRow("bottom-middle") << big << 5 << QPoint(50, 97) << QPoint(10, 130) << QRect(100, 122, 100, 130) << 1;
    QTest::newRow("hit beyond the drawn box") << big << 5 << QPoint(55, 1) << QPoint(55, 20) << QRect(100, 142, 100, 80) << 2;
    // Unlike a body drag, a box drag does not keep the distance from the grab point to the edge:
    // the new width is the pointer's x itself, 96, although the pointer moved by one pixel.
    QTest::newRow("the dragged corner snaps to the pointer") << big << 5 << QPoint(95, 95) << QPoint(96, 95) << QRect(100, 122, 96, 95) << 2;
    QTest::newRow("top-left past the parent's corner") << big << 5 << QPoint(2, 2) << QPoint(-50, -60) << QRect(50, 62, 150, 160) << 4;
    // Each axis is tested against 2 x BoxSize separately. A width of 9 is refused and stays 100,
    // while the height of 50 is accepted in the same step.
    QTest::newRow("width 9 is below the minimum") << big << 5 << QPoint(97, 97) << QPoint(9, 50) << QRect(100, 122, 100, 50) << 1;
    QTest::newRow("width 10 is the minimum") << big << 5 << QPoint(97, 97) << QPoint(10, 50) << QRect(100, 122, 10, 50) << 2;
    QTest::newRow("minimum follows the box size") << big << 8 << QPoint(97, 97) << QPoint(15, 16) << QRect(100, 122, 100, 16) << 1;
    QTest::newRow("top-left to 5 x 5 changes nothing") << big << 5 << QPoint(2, 2) << QPoint(95, 95) << QRect(100, 122, 100, 100) << 0;
    // Width 100 - 90 = 10 is just allowed, so Left and Width change; height 100 - 95 = 5 is
    // refused, and Top must stay with it or the control would slide down.
    QTest::newRow("top-left, one axis below the minimum") << big << 5 << QPoint(2, 2) << QPoint(90, 95) << QRect(190, 122, 10, 100) << 2;
    // On a 10 x 10 control several hit squares overlap; the test order decides.
    const QSize small(10, 10);
    QTest::newRow("(5,5) on 10 x 10 is top-left") << small << 5 << QPoint(5, 5) << QPoint(-4, -4) << QRect(96, 118, 14, 14) << 4;
    // (9, 5) is also within reach of the top-right and top-middle boxes, so bottom-right must be
    // tested before them.
    QTest::newRow("(9,5) on 10 x 10 is bottom-right") << small << 5 << QPoint(9, 5) << QPoint(12, 12) << QRect(100, 122, 12, 12) << 2;
}

void ZelvoRectTest::boxDrag()
{
    QFETCH(QSize, size);
    QFETCH(int, boxSize);
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(QRect, bounds);
    QFETCH(int, resizes);

    Scene s(100, 122, size.width(), size.height());
    s.rect->SetBoxSize(boxSize);
    QVERIFY(s.show());
    int calls = 0;
    // Set after show(), so the count starts with the drag and calls made during set-up stay out.
    s.rect->OnResize = [&](TObject*) { ++calls; };
    s.pointTo(grab);
    s.press(grab);
    s.dragTo(target);
    QCOMPARE(s.bounds(), bounds);
    QCOMPARE(calls, resizes);
    s.release(target);
}

// With BoxSize made negative during a drag, the minimum 2 x BoxSize would admit a
// negative size; the mouse never gives the control one.
void ZelvoRectTest::negativeBoxSizeNeverGivesNegativeSize()
{
    Scene s;
    QVERIFY(s.show());
    s.pointTo(QPoint(97, 97));
    s.press(QPoint(97, 97));
    // The zone was settled at the press, so the drag remains one of the bottom-right box although
    // BoxSize changes under it.
    s.rect->SetBoxSize(-5);
    // The minimum is now -10. A width of -3 and a height of -4 would pass that test alone and have
    // to be refused for being negative.
    s.dragTo(QPoint(-3, -4));
    QCOMPARE(s.bounds(), QRect(100, 122, 100, 100));
    // Zero is the smallest size accepted; the height of 7, refused with the original box size,
    // goes through as well.
    s.dragTo(QPoint(0, 7));
    QCOMPARE(s.bounds(), QRect(100, 122, 0, 7));
    s.release(QPoint(0, 7));
}

// The order is Left, Top, Width, Height, and each call sees the steps made so far. After the first
// one the control is at 120 and still 100 wide, so its right edge stands at 220 until Width
// follows; a handler must expect such in-between bounds.
void ZelvoRectTest::onResizeFollowsEachCoordinate()
{
    Scene s;
    QVERIFY(s.show());
    QStringList seen;
    s.rect->OnResize = [&](TObject*) {
        seen << QStringLiteral("%1,%2,%3,%4").arg(s.rect->Left()).arg(s.rect->Top()).arg(s.rect->Width()).arg(s.rect->Height());
    };
    s.pointTo(QPoint(2, 2));
    s.press(QPoint(2, 2));
    s.dragTo(QPoint(20, 30));
    s.release(QPoint(20, 30));
    QCOMPARE(seen, (QStringList{"120,122,100,100", "120,152,100,100", "120,152,80,100", "120,152,80,70"}));

    seen.clear();
    // The control is now 80 x 70 at (120, 152), and (40, 40) still lies in its body, so this drag
    // moves it by (5, -2) in two calls.
    s.pointTo(QPoint(40, 40));
    s.press(QPoint(40, 40));
    s.dragTo(QPoint(45, 38));
    s.release(QPoint(45, 38));
    QCOMPARE(seen, (QStringList{"125,152,80,70", "125,150,80,70"}));
}

namespace {

// One drag step from the scene's bounds (100, 122, 100, 100): the bounds each Resize finds.
void dragStepRows()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QList<QRect>>("resizes");
    QTest::newRow("body") << QPoint(40, 40) << QPoint(45, 38)
                          << QList<QRect>{{105, 122, 100, 100}, {105, 120, 100, 100}};
    QTest::newRow("top-left box") << QPoint(2, 2) << QPoint(20, 30)
                                  << QList<QRect>{{120, 122, 100, 100}, {120, 152, 100, 100},
                                                  {120, 152, 80, 100}, {120, 152, 80, 70}};
    QTest::newRow("bottom-right box") << QPoint(97, 97) << QPoint(80, 110)
                                      << QList<QRect>{{100, 122, 80, 100}, {100, 122, 80, 110}};
}

} // namespace

void ZelvoRectTest::dragStepShowsEachCoordinateAtOnce_data() { dragStepRows(); }

// Each coordinate the step changes reads its new value in the Qt geometry as soon as its
// Resize runs, and after the step the geometry is the bounds.
void ZelvoRectTest::dragStepShowsEachCoordinateAtOnce()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(QList<QRect>, resizes);
    Scene s;
    QVERIFY(s.show());
    QList<QRect> bounds;
    QList<QRect> geometries;
    // The model's bounds and Qt's geometry are noted together at the moment of the call; reading
    // the geometry after the step would not show whether it lagged behind.
    s.rect->OnResize = [&](TObject*) {
        bounds << s.bounds();
        geometries << s.rect->geometry();
    };
    s.pointTo(grab);
    s.press(grab);
    s.dragTo(target);
    QCOMPARE(bounds, resizes);
    QRect before(100, 122, 100, 100);
    // Each call is compared with the one before, and only coordinates that changed must already
    // agree in the Qt geometry. The others are left open until the step ends, when the whole
    // geometry is checked.
    for (qsizetype i = 0; i < bounds.size(); ++i) {
        const QRect b = bounds[i];
        const QRect g = geometries[i];
        if (b.x() != before.x()) QCOMPARE(g.x(), b.x());
        if (b.y() != before.y()) QCOMPARE(g.y(), b.y());
        if (b.width() != before.width()) QCOMPARE(g.width(), b.width());
        if (b.height() != before.height()) QCOMPARE(g.height(), b.height());
        before = b;
    }
    QCOMPARE(s.rect->geometry(), resizes.last());
    QCOMPARE(s.rect->pos(), resizes.last().topLeft());
    s.release(target);
}

// A handler that changes the bounds in the middle of a step sees its change in the Qt
// geometry at once, and the rest of the step goes on from there as it always has.
void ZelvoRectTest::handlerMovingTheControlDuringADragStep()
{
    Scene s;
    QVERIFY(s.show());
    QList<QRect> bounds;
    QList<QRect> geometries;
    bool narrowed = false;
    s.rect->OnResize = [&](TObject*) {
        bounds << s.bounds();
        geometries << s.rect->geometry();
        if (narrowed) return;
        // Set before SetWidth, because that call runs this handler again from within; otherwise it
        // would keep calling itself. The nested call is the second entry in the lists.
        narrowed = true;
        s.rect->SetWidth(60);
        QCOMPARE(s.rect->geometry(), QRect(120, 122, 60, 100));
    };
    s.pointTo(QPoint(2, 2));
    s.press(QPoint(2, 2));
    s.dragTo(QPoint(20, 30));
    // After Left = 120 the handler narrows the control to 60, and Top follows with that width. The
    // step then sets Width to 80, which is 100 - 20: it is worked out from the width before the
    // handler's change, so the step ends at the same bounds as without a handler.
    const QList<QRect> expected{{120, 122, 100, 100}, {120, 122, 60, 100}, {120, 152, 60, 100},
                                {120, 152, 80, 100}, {120, 152, 80, 70}};
    QCOMPARE(bounds, expected);
    // From the handler's change on, the geometry is the bounds at every Resize.
    QCOMPARE(geometries.mid(1), expected.mid(1));
    QCOMPARE(s.rect->geometry(), expected.last());
    s.release(QPoint(20, 30));
}

void ZelvoRectTest::dragStepLeavesNoStalePixels_data() { dragStepRows(); }

// What the window shows after the step's repaint, where the control was and where it is,
// is what a fresh rendering of the window shows.
void ZelvoRectTest::dragStepLeavesNoStalePixels()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, target);
    QFETCH(QList<QRect>, resizes);
    Scene s;
    QVERIFY(s.show());
    // Covers the old and the new position with 2 pixels around them, so remains at the former
    // edges are included. It has to be taken before the drag, while geometry() is still the old
    // one.
    const QRect area = s.rect->geometry().united(resizes.last()).adjusted(-2, -2, 2, 2);
    s.pointTo(grab);
    s.press(grab);
    s.dragTo(target);
    // The repaint after the step must have happened before the screen is read, or the picture
    // would show the old state.
    QVERIFY(s.settle());
    QWidget* window = s.rect->window();
    const QPoint at = s.parent.mapTo(window, area.topLeft());
    // Reads what is on the screen, where stale pixels would survive. The grab below has the
    // widgets paint afresh and cannot contain any. grabWindow takes window coordinates, hence the
    // mapping from the parent.
    const QImage shown = window->screen()
                             ->grabWindow(window->winId(), at.x(), at.y(), area.width(), area.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = s.parent.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), fresh.size());
    QVERIFY(shown == fresh);
    s.release(target);
}

void ZelvoRectTest::dragKeepsTheZoneItBeganWith()
{
    Scene s;
    QVERIFY(s.show());
    s.pointTo(QPoint(97, 97));
    s.press(QPoint(97, 97));
    s.dragTo(QPoint(50, 50)); // across the body
    QCOMPARE(s.bounds(), QRect(100, 122, 50, 50));
    // The pointer is at the corner of the shrunken control, but the cursor is the drag's and not
    // the result of a new hit test.
    QCOMPARE(int(s.rect->Cursor()), int(crSizeNWSE));
    s.dragTo(QPoint(3, 3)); // over the top-left box, and below the minimum
    // A size of 3 x 3 is below the minimum of 10, so the step is ignored. The drag is not
    // cancelled: the next move, to (30, 25), sizes the control again.
    QCOMPARE(s.bounds(), QRect(100, 122, 50, 50));
    s.dragTo(QPoint(30, 25));
    QCOMPARE(s.bounds(), QRect(100, 122, 30, 25));
    s.release(QPoint(30, 25));
}

void ZelvoRectTest::rightButtonFreezesTheZoneButMovesNothing()
{
    Scene s;
    QVERIFY(s.show());
    s.pointTo(QPoint(50, 50));
    s.press(QPoint(50, 50), Qt::RightButton);
    s.dragTo(QPoint(70, 60), Qt::RightButton);
    QCOMPARE(s.bounds(), QRect(100, 122, 100, 100));
    s.dragTo(QPoint(97, 50), Qt::RightButton); // over the middle-right box
    // Without a button (97, 50) would give crSizeWE. With any button held the zone stays that of
    // the press, the body, and IsOverBox agrees with the cursor.
    QCOMPARE(int(s.rect->Cursor()), int(crSizeAll));
    QVERIFY(!s.rect->IsOverBox());
    s.dragTo(QPoint(20, 20), Qt::RightButton);
    QCOMPARE(s.bounds(), QRect(100, 122, 100, 100));
    s.release(QPoint(97, 50), Qt::RightButton);

    // Once the button is up a plain move runs the hit test again, so the zone was frozen and not
    // lost.
    s.pointTo(QPoint(97, 51));
    QCOMPARE(int(s.rect->Cursor()), int(crSizeWE));
    QVERIFY(s.rect->IsOverBox());
}

void ZelvoRectTest::enterAndLeaveDuringADragChangeNothing()
{
    Scene s;
    s.rect->SetActiveAnimation(true);
    s.rect->ActiveBrush()->SetColor(clYellow);
    const QRgb active = rgbOf(clYellow);
    int enters = 0, leaves = 0;
    s.rect->OnMouseEnter = [&](TObject*) { ++enters; };
    s.rect->OnMouseLeave = [&](TObject*) { ++leaves; };
    QVERIFY(s.show());
    // 0xDEAD is none of the colours expected here, so a window that no longer paints fails the
    // comparison instead of passing by chance.
    const auto fill = [&] { return s.settle() ? rgbAt(s.shot(), 50, 50) : 0xDEAD; };

    s.pointTo(QPoint(60, 60));
    QCOMPARE(enters, 1);
    QCOMPARE(fill(), active);

    s.press(QPoint(60, 60));
    // The handlers still hear of enter and leave while the button is held, so the counters rise,
    // but the hover state behind the look does not change.
    s.leave();
    QCOMPARE(leaves, 1);
    QCOMPARE(fill(), active);
    s.enter(QPoint(70, 70));
    QCOMPARE(enters, 2);
    s.leave();
    QCOMPARE(leaves, 2);
    s.release(QPoint(-80, -102));
    // The leave was lost during the drag: the active look stays until the pointer leaves.
    QCOMPARE(fill(), active);
    // A real move off the control, with no button down, brings the third leave and with it the
    // normal look.
    s.pointTo(&s.parent, QPoint(20, 20));
    QCOMPARE(leaves, 3);
    QCOMPARE(fill(), kWhite);
}

void ZelvoRectTest::pressBeforeHoverKeepsTheNormalLook()
{
    Scene s;
    s.rect->SetActiveAnimation(true);
    s.rect->ActiveBrush()->SetColor(clYellow);
    int enters = 0;
    s.rect->OnMouseEnter = [&](TObject*) { ++enters; };
    QVERIFY(s.show());
    const auto fill = [&] { return s.settle() ? rgbAt(s.shot(), 50, 50) : 0xDEAD; };

    s.press(QPoint(50, 50)); // no enter has arrived yet
    // The handler is told of the enter, but during a press it does not start the hover look, and
    // the release does not make up for it.
    s.enter(QPoint(50, 50));
    QCOMPARE(enters, 1);
    QCOMPARE(fill(), kWhite);
    s.release(QPoint(50, 50));
    QCOMPARE(fill(), kWhite);

    // A real pointer move now enters the control from the parent, which gives the second enter
    // and, with no button held, the active look.
    s.pointTo(QPoint(52, 50));
    QCOMPARE(enters, 2);
    QCOMPARE(fill(), rgbOf(clYellow));
}

// ---- robustness ----

void ZelvoRectTest::extremeValues_data()
{
    QTest::addColumn<int>("boxSize");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QList<int>>("bounds");
    QTest::addColumn<TCenterMark>("mark");
    QTest::addColumn<TDragBoxPos>("boxPos");
    QTest::addColumn<bool>("visible");

    const QList<int> normal{100, 122, 100, 100};
    QTest::newRow("box 0") << 0 << 5 << normal << cmCross << dbpMiddle << true;
    QTest::newRow("box -5") << -5 << 5 << normal << cmSquare << dbpOutside << true;
    QTest::newRow("box INT_MAX") << INT_MAX << 5 << normal << cmCircle << dbpOutside << true;
    QTest::newRow("box INT_MIN") << INT_MIN << 5 << normal << cmXMark << dbpMiddle << true;
    QTest::newRow("box INT_MIN, custom mark") << INT_MIN << 5 << normal << cmCustom << dbpOutside << true;
    QTest::newRow("radius 0") << 5 << 0 << normal << cmCircle << dbpInside << true;
    QTest::newRow("radius -7") << 5 << -7 << normal << cmXMark << dbpInside << true;
    QTest::newRow("radius INT_MAX") << 5 << INT_MAX << normal << cmCross << dbpInside << true;
    QTest::newRow("radius INT_MIN") << 5 << INT_MIN << normal << cmXMark << dbpInside << true;
    QTest::newRow("radius INT_MIN, circle") << 5 << INT_MIN << normal << cmCircle << dbpInside << true;
    QTest::newRow("size 0") << 5 << 5 << QList<int>{100, 122, 0, 0} << cmCross << dbpInside << false;
    QTest::newRow("size 1") << 5 << 5 << QList<int>{100, 122, 1, 1} << cmCross << dbpOutside << true;
    QTest::newRow("negative size") << 5 << 5 << QList<int>{100, 122, -50, -60} << cmCross << dbpInside << false;
    QTest::newRow("size INT_MAX") << 5 << 5 << QList<int>{0, 0, INT_MAX, INT_MAX} << cmCircle << dbpMiddle << true;
    // A side of INT_MAX is larger than the radius of 10^9, so the room test lets the mark through
    // and the circle is worked out with these large numbers.
    QTest::newRow("size INT_MAX, radius 10^9") << 5 << 1000000000 << QList<int>{0, 0, INT_MAX, INT_MAX} << cmCircle << dbpInside << true;
    QTest::newRow("size INT_MIN") << 5 << 5 << QList<int>{0, 0, INT_MIN, INT_MIN} << cmXMark << dbpOutside << false;
    QTest::newRow("position INT_MIN") << 5 << 5 << QList<int>{INT_MIN, INT_MIN, 100, 100} << cmCross << dbpInside << false;
    QTest::newRow("position INT_MAX") << 5 << 5 << QList<int>{INT_MAX, INT_MAX, 100, 100} << cmCross << dbpInside << false;
    QTest::newRow("everything INT_MIN") << INT_MIN << INT_MIN << QList<int>{INT_MIN, INT_MIN, INT_MIN, INT_MIN} << cmSquare << dbpMiddle << false;
    QTest::newRow("everything INT_MAX") << INT_MAX << INT_MAX << QList<int>{INT_MAX, INT_MAX, INT_MAX, INT_MAX} << cmCross << dbpOutside << false;
}

// No resulting bounds are compared. The test passes when painting and dragging run to the end, a
// visible control reaches OnPaint, and cleanup finds no exception reported by a handler.
void ZelvoRectTest::extremeValues()
{
    QFETCH(int, boxSize);
    QFETCH(int, radius);
    QFETCH(QList<int>, bounds);
    QFETCH(TCenterMark, mark);
    QFETCH(TDragBoxPos, boxPos);
    QFETCH(bool, visible);

    Scene s;
    TZelvoRect* r = s.rect;
    TPicture picture;
    const TBitmapGraphic graphic(solidPicture(16, 16));
    picture.SetGraphic(&graphic);
    r->SetCustomCenterMark(&picture);
    r->SetDisplayInfo(true);
    r->SetBoxPos(boxPos);
    r->SetCenterMark(mark);
    r->SetBoxSize(boxSize);
    r->SetCenterMarkRadius(radius);
    r->SetBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
    int painted = 0;
    // Installed before show(), so the first paint is already counted.
    r->OnPaint = [&](TObject*) { ++painted; };
    QVERIFY(s.show());
    (void)s.parent.grab();
    // OnPaint comes last: reaching it means the paint ran through.
    if (visible) QVERIFY(painted > 0);

    // One hover move and one drag per point, the last one far outside the control. The bounds are
    // not reset in between, so later points start from whatever the earlier drags left.
    for (QPoint p : {QPoint(1, 1), QPoint(50, 50), QPoint(-3, 7), QPoint(99, 99), QPoint(1000000, -1000000)}) {
        s.send(p, Qt::NoButton);
        s.press(QPoint(1, 1));
        s.dragTo(p);
        // The same point turned by 90 degrees, so that one drag also goes the other way: (50, 50)
        // becomes (-50, 50), and (1000000, -1000000) becomes (1000000, 1000000).
        s.dragTo(QPoint(-p.y(), p.x()));
        s.release(p);
    }
    (void)r->DisplayText();
    (void)s.parent.grab();
}

// The test class is defined in a .cpp file with Q_OBJECT, so the moc file has to be included after
// it; without that line the class's meta-object would be missing at link time.
QTEST_MAIN(ZelvoRectTest)
#include "ZelvoRectTest.moc"
