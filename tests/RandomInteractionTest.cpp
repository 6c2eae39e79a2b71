// Thousands of random but reproducible sequences on each control, in a parent with two
// siblings to snap to: pointer moves, presses and releases of every button (the test plays
// the platform's part, with Qt's mouse grab, so a press or a move reaches the control only
// where real input would), lost releases, keys, hiding, disabling, the editor options and
// other property writes.  After every step: the gesture signals are paired and come where
// the gesture rules say; the bounds change only within a gesture, obey the minimum size,
// equal sides and KeepInParent; a paint shows the outline and the boxes and nothing outside
// the bounds.  Failures are counted per check with their seeds; the first few are replayed
// with the steps that led to them.  ZELVO_RANDOM_SEED=n runs that one seed.

#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace Zelvo;

namespace {

// Drives a control through random steps and compares what it does with a small model of the user's
// hand and of the gesture, kept by the runner. runAll() builds one Stage and creates a fresh
// Runner per seed on it; the Runner owns the control, the random generator and the expected state.
// In each step the handlers are called directly, the signal lambdas record what came, and
// checked() judges the result before the next step starts. A sequence ends at its first failure.
// All random draws come from the seeded generator, so a second Runner with the same seed repeats
// the sequence with its trace switched on.
constexpr int kSequences = 4000;
constexpr int kSteps = 60;
constexpr int kParentWidth = 600;
constexpr int kParentHeight = 400;
// The colour constants carry no alpha, so a pixel read from an image has to be masked with
// 0xffffff before it is compared with them.
constexpr QRgb kBackground = 0x204060;
constexpr QRgb kPenColor = 0xff0000;
constexpr QRgb kBoxPenColor = 0x0000ff;

using i64 = std::int64_t;

// Opens the handlers and the state the checks read to the test.
template <typename Control>
class Probe : public Control {
public:
    // The using-declarations below make these members public, so the runner can call the handlers
    // itself and read HitZone() and Active() between calls.
    explicit Probe(QWidget* parent) : Control(parent) {}
    using Control::Active;
    using Control::HitZone;
    using Control::MouseDown;
    using Control::MouseEnter;
    using Control::MouseLeave;
    using Control::MouseMove;
    using Control::MouseUp;
};

// Four plain ints rather than a QRect, because a QRect stores its right and bottom edges: with
// left near INT_MAX, left + width - 1 no longer fits an int. Comparisons of bounds use this type
// so that extreme values stay exact.
struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
    // Whether a QRect holds them as they are; the signals clamp bounds beyond that.
    bool fitsRect() const
    {
        // The coordinates are widened before std::abs, as the absolute value of INT_MIN does not
        // fit an int. The limit is 16777216 either way, so left + width stays far inside the int
        // range.
        constexpr int coord = 1 << 24;
        return std::abs(i64{left}) <= coord && std::abs(i64{top}) <= coord && width >= 0 && height >= 0 &&
               width <= QWIDGETSIZE_MAX && height <= QWIDGETSIZE_MAX;
    }
    QRect rect() const { return QRect(left, top, width, height); }
    QString text() const { return QStringLiteral("(%1, %2, %3 x %4)").arg(left).arg(top).arg(width).arg(height); }
};

Bounds boundsOf(const TGraphicControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

QString text(const QRect& r) { return Bounds{r.x(), r.y(), r.width(), r.height()}.text(); }

// Whether [start, start + length) lies within [0, limit].
bool insideSpan(i64 start, i64 length, i64 limit) { return start >= 0 && start + length <= limit; }

// How far a start lies from the starts that keep the span inside [0, limit], or, for a span
// longer than that, covering it: a move with KeepInParent never makes this grow.
i64 outsideBy(i64 start, i64 length, i64 limit)
{
    // lo and hi are the ends of the allowed starts. With limit 600, a length of 100 gives 0 to
    // 500, so a start of 520 is 20 outside; a length of 700 gives -100 to 0, so a start of -50
    // counts as 0 and a start of 30 as 30.
    const i64 lo = std::min<i64>(0, limit - length), hi = std::max<i64>(0, limit - length);
    return start < lo ? lo - start : start > hi ? start - hi : 0;
}

// Picks from zero, small values of both signs and the ends of the int range. Callers that do
// arithmetic on the result must widen or reduce it first.
int extremeValue(QRandomGenerator& rng)
{
    static const int values[] = {0, -1, -5, 1, 2, 5, 7, 50, 1000, INT_MAX, INT_MIN, INT_MAX / 2, -(INT_MAX / 2)};
    return values[rng.bounded(int(std::size(values)))];
}

// The array's length is deduced from the argument, so a table can gain entries without a change
// here. An entry listed twice is drawn twice as often.
template <typename T, std::size_t N>
T pick(QRandomGenerator& rng, const T (&values)[N])
{
    return values[rng.bounded(int(N))];
}

// The parent all sequences of one kind share: a known size and background, and two siblings
// whose edges and centre lines the snapping finds.  Plain widgets: they draw nothing.
class Stage {
public:
    // The siblings are created before the parent is shown, so they become visible with it. A
    // control added later has to be shown by its own call, which run() makes.
    Stage()
    {
        parent.resize(kParentWidth, kParentHeight);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(kBackground));
        parent.setPalette(palette);
        // Without this the parent would not be sure to fill itself with the palette's Window
        // colour, and paint() compares the surroundings of the control with exactly that colour.
        parent.setAutoFillBackground(true);
        for (const QRect& r : {QRect(400, 40, 120, 80), QRect(80, 250, 150, 100)}) {
            auto* sibling = new QWidget(&parent);
            sibling->setGeometry(r);
        }
        parent.show();
    }
    QWidget parent;
};

template <typename Control>
class Runner {
public:
    // Tracing must not change the sequence: the same seed has to give the same draws with it on or
    // off. The lambdas handed to describe() and note() therefore must never draw from m_rng.
    Runner(QWidget& parent, quint32 seed, bool tracing)
        : m_parent(parent),
          m_rng(seed),
          m_seed(seed),
          m_tracing(tracing)
    {
    }

    // An empty string, or "check — details"; with tracing, followed by the steps.
    QString run()
    {
        // The control lives on this function's stack as a child of the shared parent. Its
        // destructor takes it out of the parent on return, so the next sequence again finds just
        // the two siblings.
        Probe<Control> control(&m_parent);
        m_c = &control;
        // Normal and active pens get the same colour, so paint() can look for one value whether
        // the control is active or not. The brush colours differ from both pens and from the
        // background, so a filled area cannot pass for an outline or for empty parent.
        control.setNormalPenColor(QColor::fromRgb(kPenColor));
        control.setActivePenColor(QColor::fromRgb(kPenColor));
        control.setNormalBoxPenColor(QColor::fromRgb(kBoxPenColor));
        control.setActiveBoxPenColor(QColor::fromRgb(kBoxPenColor));
        control.setNormalBrushColor(Qt::green);
        control.setActiveBrushColor(Qt::darkGreen);
        control.setNormalBoxBrushColor(Qt::yellow);
        control.setActiveBoxBrushColor(Qt::yellow);
        // One sequence in four may start partly outside the parent or with a size of zero. The
        // others start wholly inside: left is at most 399 and width at most 199, which ends at 598
        // of 600, and top 249 plus height 149 ends at 398 of 400.
        if (m_rng.bounded(4) == 0)
            control.SetBounds(m_rng.bounded(-50, 200), m_rng.bounded(-50, 200), m_rng.bounded(0, 300),
                              m_rng.bounded(0, 300));
        else
            control.SetBounds(m_rng.bounded(0, 400), m_rng.bounded(0, 250), m_rng.bounded(20, 200),
                              m_rng.bounded(20, 150));
        control.show();
        // The starting bounds are recorded just before the signals are connected. From here on a
        // change that arrives without boundsChanged shows up as a difference from m_lastSeen.
        m_lastSeen = boundsOf(control);
        connectSignals();
        control.SetKeyboardSizing(m_rng.bounded(3) != 0);
        control.SetSizingModifiers(m_rng.bounded(2));
        control.SetSnapGrid(m_rng.bounded(2) ? 0 : snapGrid());
        control.SetSnapDistance(m_rng.bounded(2) ? 0 : snapDistance());
        control.SetKeepInParent(m_rng.bounded(2));
        m_px = m_rng.bounded(0, kParentWidth);
        m_py = m_rng.bounded(0, kParentHeight);
        note([&] { return QStringLiteral("start %1, %2").arg(boundsOf(control).text(), options()); });

        QString failure;
        for (m_step = 0; m_step < kSteps; ++m_step) {
            // step() runs first, as the argument, and checked() then looks at the state it left.
            // The loop leaves m_step at the failing step; a failure in finish() is reported as
            // step 60.
            failure = checked(step());
            if (!failure.isEmpty()) break;
        }
        if (failure.isEmpty()) failure = finish();
        if (failure.isEmpty()) return {};
        // runAll() groups failures by cutting the text at the long dash and at \" (seed\", so both
        // separators are part of the format and must be changed in both places.
        failure = QStringLiteral("%1 (seed %2, step %3)").arg(failure).arg(m_seed).arg(m_step);
        if (m_tracing) failure += QStringLiteral("\n    the steps:\n      ") + m_log.join(QStringLiteral("\n      "));
        return failure;
    }

private:
    // Where the mouse input goes while buttons are down. The first button pressed decides between
    // Shape and Elsewhere, later buttons follow it, and None returns when the last one comes up.
    enum class Grab { None, Shape, Elsewhere };
    // A start fills only a, with the bounds it carried; a finish has the bounds before in a and
    // after in b.
    struct Signal {
        char kind; // 'S' started, 'F' finished
        QRect a, b;
    };

    // ---- the signals, checked as they come ----

    void connectSignals()
    {
        Probe<Control>* c = m_c;
        // The lambdas run inside the control's own calls, so they cannot return a failure. They
        // store it through signalError(), and checked() picks it up once the step is over.
        QObject::connect(c, &TZelvoSizingShape::boundsChanged, c, [this](const QRect& r) {
            const Bounds now = boundsOf(*m_c);
            if (now == m_lastSeen)
                signalError(QStringLiteral("boundsChanged with the bounds unchanged — %1").arg(now.text()));
            // The rectangle is compared only when the bounds fit a QRect unclamped; beyond that
            // the signal may rightly differ from the four properties.
            if (now.fitsRect() && r != now.rect())
                signalError(
                    QStringLiteral("boundsChanged carries other bounds — %1, bounds %2").arg(text(r), now.text()));
            // Updated even after an error, so that m_lastSeen follows the control and the
            // comparison in checked() concerns unsignalled changes alone.
            m_lastSeen = now;
        });
        QObject::connect(c, &TZelvoSizingShape::sizingStarted, c, [this](const QRect& r) {
            const Bounds now = boundsOf(*m_c);
            if (m_open)
                signalError(
                    QStringLiteral("sizingStarted while a gesture was open — started at %1").arg(text(m_openStart)));
            if (now.fitsRect() && r != now.rect())
                signalError(
                    QStringLiteral("sizingStarted carries other bounds — %1, bounds %2").arg(text(r), now.text()));
            m_open = true;
            m_openStart = r;
            // The exact ints are kept beside the signal's rectangle, because Escape must restore
            // the bounds themselves even where the rectangle was clamped.
            m_openStartBounds = now;
            m_signals.push_back({'S', r, {}});
        });
        QObject::connect(c, &TZelvoSizingShape::sizingFinished, c, [this](const QRect& before, const QRect& after) {
            const Bounds now = boundsOf(*m_c);
            if (!m_open)
                signalError(
                    QStringLiteral("sizingFinished with no gesture open — %1 to %2").arg(text(before), text(after)));
            else if (before != m_openStart)
                signalError(
                    QStringLiteral("sizingFinished before is not the bounds at sizingStarted — %1, started at %2")
                        .arg(text(before), text(m_openStart)));
            if (now.fitsRect() && after != now.rect())
                signalError(QStringLiteral("sizingFinished after is not the bounds — %1, bounds %2")
                                .arg(text(after), now.text()));
            m_open = false;
            m_signals.push_back({'F', before, after});
        });
    }
    // The first error wins, since later ones in the same step may just follow from it. It is not
    // cleared, as checked() ends the sequence with it.
    void signalError(const QString& error)
    {
        if (m_signalError.isEmpty()) m_signalError = error;
    }

    // What every step must leave true, after its own checks.
    QString checked(QString failure)
    {
        // The trace line is written before the tests below, so the failing step is the last one in
        // the log. Errors from the signals are then reported ahead of the step's own result, as
        // they arose while the step was still running.
        if (m_tracing)
            m_log << QStringLiteral("%1: %2 -> %3 %4").arg(m_step).arg(m_what, boundsOf(*m_c).text(), signalText());
        if (!m_signalError.isEmpty()) return m_signalError;
        if (!failure.isEmpty()) return failure;
        if (boundsOf(*m_c) != m_lastSeen)
            return QStringLiteral("the bounds changed with no boundsChanged — %1, last signalled %2")
                .arg(boundsOf(*m_c).text(), m_lastSeen.text());
        return {};
    }

    QString signalText() const
    {
        QString s;
        for (const Signal& e : m_signals)
            s += e.kind == 'S' ? QStringLiteral(" started%1").arg(text(e.a))
                               : QStringLiteral(" finished%1->%2").arg(text(e.a), text(e.b));
        return s;
    }
    QString kinds() const
    {
        QString s;
        for (const Signal& e : m_signals) s += QLatin1Char(e.kind);
        return s.isEmpty() ? QStringLiteral("none") : s;
    }
    // The signals of the step were exactly these ("", "S", "F", "SF" or "FS").
    QString expectSignals(const char* expected, const QString& rule)
    {
        // The letters are joined in order of arrival, so order counts as well as number: a left
        // press that ends an old gesture and begins a new one must read \"FS\", and \"SF\" would
        // fail.
        QString seen;
        for (const Signal& e : m_signals) seen += QLatin1Char(e.kind);
        if (seen == QLatin1String(expected)) return {};
        return QStringLiteral("%1 — expected %2, got %3")
            .arg(rule, *expected ? QString::fromLatin1(expected) : QStringLiteral("none"), kinds());
    }
    QString unchanged(const Bounds& before, const char* what)
    {
        if (boundsOf(*m_c) == before) return {};
        return QStringLiteral("%1 changed the bounds — %2 to %3")
            .arg(QLatin1String(what), before.text(), boundsOf(*m_c).text());
    }

    // ---- the steps ----

    QString step()
    {
        // The list holds the signals of one step only; expectSignals() would otherwise count those
        // of the step before.
        m_signals.clear();
        m_what.clear();
        m_mods = modifiers();
        Probe<Control>& c = *m_c;
        // A hidden or disabled control is brought back with a chance of one in four per step, so
        // it spends some steps unreachable without most of the sequence being lost to that state.
        if (c.isHidden() && m_rng.bounded(4) == 0) return showAgain();
        if (!c.isEnabled() && m_rng.bounded(4) == 0) return enableAgain();
        // Out of 40: 16 moves, 6 presses, 6 releases, 4 keys, 2 option writes, 1 property write, 2
        // paints, and 1 each for hiding, disabling and losing a release. A step that does not
        // apply turns into another, mostly a move, so moves are more frequent than 16 in 40.
        const int r = m_rng.bounded(40);
        if (r < 16) return move();
        if (r < 22) return press(buttonToPress());
        if (r < 28) return release(heldButton());
        if (r < 32) return key();
        if (r < 34) return writeOption();
        if (r < 35) return writeProperty();
        if (r < 37) return paint();
        if (r < 38) return hide();
        if (r < 39) return disable();
        return loseRelease();
    }

    // Every button up, shown and enabled: no gesture may stay open.  A lost release is
    // ended by the next press, as the user's next click would.
    QString finish()
    {
        m_signals.clear();
        QString failure;
        // The control is shown and enabled before the buttons come up, because release() delivers
        // nothing to a control that cannot be reached.
        if (m_c->isHidden()) failure = checked(showAgain());
        if (failure.isEmpty() && !m_c->isEnabled()) failure = checked(enableAgain());
        for (TMouseButton b : {mbLeft, mbRight, mbMiddle})
            if (failure.isEmpty() && held(b)) {
                // Cleared before each release, since step() is not there to do it and
                // expectSignals() judges the whole list.
                m_signals.clear();
                failure = checked(release(b));
            }
        if (failure.isEmpty() && m_open) {
            // The pointer goes to the middle of the control, computed in 64 bits as Left may lie
            // near the end of the int range. The forced press skips the test for a reachable
            // control under the pointer and must finish the old gesture; the release after it ends
            // any gesture the press itself began.
            m_px = i64{m_c->Left()} + m_c->Width() / 2;
            m_py = i64{m_c->Top()} + m_c->Height() / 2;
            m_signals.clear();
            failure = checked(press(mbLeft, true));
            m_signals.clear();
            if (failure.isEmpty()) failure = checked(release(mbLeft));
        }
        m_signals.clear();
        if (failure.isEmpty() && m_open) failure = QStringLiteral("a gesture is left open after every button came up");
        return failure;
    }

    QString move()
    {
        Probe<Control>& c = *m_c;
        newPointer();
        // Enter and leave are worked out only with no button down; under a grab they are held back
        // until release() sees the last button come up.
        if (m_grab == Grab::None) hover();
        const TShiftState shift = heldState() | m_mods;
        describe([&] { return QStringLiteral("move %1 to %2").arg(shiftText(shift), pointerText()); });
        const Bounds before = boundsOf(c);
        if (!receivesMouse()) return unchanged(before, "a move elsewhere");
        c.MouseMove(shift, localX(), localY());
        // A drag is one gesture from press to release, so the moves within it may change the
        // bounds but must not raise a start or a finish.
        if (const QString f = expectSignals("", QStringLiteral("a move raised a gesture signal")); !f.isEmpty())
            return f;
        const Bounds after = boundsOf(c);
        if (after == before) return {};
        // The shift state is built from the buttons the test holds down. After a lost release it
        // lacks ssLeft, so a move must leave the bounds alone even though the gesture is still
        // open.
        if (!shift.testFlag(ssLeft)) return unchanged(before, "a move without the left button");
        // The left button can be down with no gesture open, for instance when the control was
        // hidden in mid-drag and shown again: the grab is still Shape, so moves arrive with
        // ssLeft. m_closedBy puts the cause into the message, which also makes each cause a check
        // of its own in the summary.
        if (!m_open)
            return QStringLiteral(
                       "a move with the left button changed the bounds with no gesture open, after %1 — %2 to %3")
                .arg(QLatin1String(m_closedBy), before.text(), after.text());
        return checkSizing(before, after, true, shift);
    }

    QString press(TMouseButton button, bool force = false)
    {
        Probe<Control>& c = *m_c;
        // A button that is already down cannot be pressed again, so the step becomes a move.
        if (held(button)) return move();
        // Marked as held before the shift state is built, so the press carries its own button in
        // it.
        hold(button, true);
        // Only the first button chooses the target. A second button pressed while the first one
        // went elsewhere also goes elsewhere, even with the pointer over the control.
        if (m_grab == Grab::None) m_grab = force || (reaches() && pointerInside()) ? Grab::Shape : Grab::Elsewhere;
        TShiftState shift = heldState() | m_mods;
        if (button == mbLeft && m_rng.bounded(8) == 0) shift |= ssDouble;
        const bool delivered = force || (m_grab == Grab::Shape && reaches());
        describe([&] {
            return QStringLiteral("press %1 %2 at %3%4")
                .arg(buttonText(button), shiftText(shift), pointerText(),
                     delivered ? QString() : QStringLiteral(" (elsewhere)"));
        });
        const Bounds before = boundsOf(c);
        if (!delivered) {
            if (button == mbLeft && !m_open) m_closedBy = "a left press that went elsewhere";
            return unchanged(before, "a press elsewhere");
        }
        // Read before the call, as the signal lambdas change m_open while MouseDown runs.
        const bool wasOpen = m_open;
        c.MouseDown(button, shift, localX(), localY());
        if (const QString f = unchanged(before, "a press"); !f.isEmpty()) return f;
        if (button != mbLeft)
            return expectSignals("", QStringLiteral("a right or middle press started or finished a gesture"));
        // HitZone() is read after the press, and its answer decides which signals were due: a
        // press within the bounds but off the shape, as in the corner of a circle, must not start
        // a gesture.
        const bool onShape = c.HitZone() != hzOutside;
        if (!onShape) m_closedBy = "a left press off the shape";
        // The button was not held, yet a gesture is open, so its release was lost. The old gesture
        // has to finish first, and a new one starts only if the press hit the shape.
        if (wasOpen)
            return expectSignals(
                onShape ? "FS" : "F",
                QStringLiteral("a left press after a lost release did not first finish the old gesture"));
        return expectSignals(onShape ? "S" : "",
                             onShape ? QStringLiteral("a left press on the shape did not start one gesture")
                                     : QStringLiteral("a left press off the shape started a gesture"));
    }

    QString release(TMouseButton button)
    {
        Probe<Control>& c = *m_c;
        if (!held(button)) return move();
        hold(button, false);
        // Worked out before the grab is dropped in the next statement; the last release still
        // belongs to the control that was grabbed.
        const bool delivered = m_grab == Grab::Shape && reaches();
        if (!anyHeld()) m_grab = Grab::None;
        const TShiftState shift = heldState() | m_mods;
        describe([&] {
            return QStringLiteral("release %1 %2 at %3%4")
                .arg(buttonText(button), shiftText(shift), pointerText(),
                     delivered ? QString() : QStringLiteral(" (elsewhere)"));
        });
        const Bounds before = boundsOf(c);
        if (!delivered) return unchanged(before, "a release elsewhere");
        const bool wasOpen = m_open;
        c.MouseUp(button, shift, localX(), localY());
        if (button == mbLeft && wasOpen) m_closedBy = "the left release";
        // With the last button up, enter or leave is sent now for a pointer that crossed the
        // control's edge during the grab.
        if (m_grab == Grab::None) hover();
        if (const QString f = unchanged(before, "a release"); !f.isEmpty()) return f;
        if (button != mbLeft)
            return expectSignals("", QStringLiteral("a right or middle release started or finished a gesture"));
        return expectSignals(wasOpen ? "F" : "",
                             wasOpen ? QStringLiteral("the left release did not finish the gesture once")
                                     : QStringLiteral("a left release with no gesture raised a signal"));
    }

    // A popup takes the mouse: the left button comes up where the control never hears of it.
    QString loseRelease()
    {
        if (!held(mbLeft)) return move();
        hold(mbLeft, false);
        // The grab goes but m_open stays true, as the control was told nothing. The gesture then
        // waits for the next left press, for Escape, for hiding or disabling, or for finish().
        if (!anyHeld()) m_grab = Grab::None;
        describe([] { return QStringLiteral("left release lost"); });
        return {};
    }

    QString key()
    {
        Probe<Control>& c = *m_c;
        if (!reaches()) return move(); // hidden or disabled, it has no focus
        static const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        // The doubled entries are weights: no modifier and Shift come up twice in six, Ctrl alone
        // and Shift with Ctrl once in six.
        static const Qt::KeyboardModifiers mods[] = {Qt::NoModifier,      Qt::NoModifier,
                                                     Qt::ShiftModifier,   Qt::ShiftModifier,
                                                     Qt::ControlModifier, Qt::ShiftModifier | Qt::ControlModifier};
        const bool escape = m_rng.bounded(4) == 0;
        const Qt::Key k = escape ? Qt::Key_Escape : pick(m_rng, arrows);
        const Qt::KeyboardModifiers modifiers = escape ? Qt::NoModifier : pick(m_rng, mods);
        describe([&] {
            const char* names[] = {"left", "up", "right", "down"};
            // Qt numbers the arrow keys left, up, right, down in a row, so the distance from
            // Key_Left is the index into names; Key_Down gives 3.
            return QStringLiteral("key %1%2%3")
                .arg(QLatin1String(escape ? "escape" : names[k - Qt::Key_Left]),
                     QLatin1String(modifiers.testFlag(Qt::ShiftModifier) ? "+shift" : ""),
                     QLatin1String(modifiers.testFlag(Qt::ControlModifier) ? "+ctrl" : ""));
        });
        const Bounds before = boundsOf(c);
        const bool wasOpen = m_open;
        const Bounds startBounds = m_openStartBounds;
        QKeyEvent event(QEvent::KeyPress, k, modifiers);
        QCoreApplication::sendEvent(&c, &event);
        if (escape && wasOpen) m_closedBy = "Escape";
        // With KeyboardSizing off no key may have an effect, and that includes Escape during a
        // drag, which must leave the gesture open.
        if (!c.KeyboardSizing()) {
            if (const QString f = unchanged(before, "a key without KeyboardSizing"); !f.isEmpty()) return f;
            return expectSignals("", QStringLiteral("a key without KeyboardSizing raised a gesture signal"));
        }
        if (escape) {
            if (!wasOpen) {
                if (const QString f = unchanged(before, "Escape outside a drag"); !f.isEmpty()) return f;
                return expectSignals("", QStringLiteral("Escape outside a drag raised a gesture signal"));
            }
            if (const QString f =
                    expectSignals("F", QStringLiteral("Escape during a drag did not finish its gesture once"));
                !f.isEmpty())
                return f;
            // Index 0 exists here because expectSignals() has just confirmed that exactly one
            // finish arrived.
            if (m_signals[0].a != m_signals[0].b)
                return QStringLiteral("Escape finished with after unlike before — %1 to %2")
                    .arg(text(m_signals[0].a), text(m_signals[0].b));
            if (boundsOf(c) != startBounds)
                return QStringLiteral("Escape did not restore the bounds at the left press — %1, pressed at %2")
                    .arg(boundsOf(c).text(), startBounds.text());
            return {};
        }
        // Outside a drag an arrow is a whole gesture of its own, a start followed by a finish,
        // even if the bounds end up unchanged. During a drag the step belongs to the open gesture
        // and adds no signals.
        if (const QString f = expectSignals(
                wasOpen ? "" : "SF", wasOpen ? QStringLiteral("a key step during a drag raised a gesture of its own")
                                             : QStringLiteral("a key step outside a drag is not one gesture"));
            !f.isEmpty())
            return f;
        const Bounds after = boundsOf(c);
        if (after == before) return {};
        // Only Shift is passed on, because for keys checkSizing() uses it to tell a resize from a
        // move.
        return checkSizing(before, after, false,
                           modifiers.testFlag(Qt::ShiftModifier) ? TShiftState(ssShift) : TShiftState());
    }

    QString hide()
    {
        Probe<Control>& c = *m_c;
        if (c.isHidden()) return showAgain();
        describe([] { return QStringLiteral("hide"); });
        const Bounds before = boundsOf(c);
        const bool wasOpen = m_open;
        c.hide();
        if (wasOpen) m_closedBy = "hiding";
        // Sends the leave by hand and clears the flag, so that hover() sends a fresh enter if the
        // pointer is over the control once it is shown again.
        if (m_hovering) {
            m_hovering = false;
            c.MouseLeave();
        }
        if (const QString f = unchanged(before, "hiding"); !f.isEmpty()) return f;
        return expectSignals(wasOpen ? "F" : "",
                             QStringLiteral("hiding the control mid-drag did not finish the gesture once"));
    }

    QString showAgain()
    {
        describe([] { return QStringLiteral("show"); });
        const Bounds before = boundsOf(*m_c);
        m_c->show();
        if (const QString f = unchanged(before, "showing"); !f.isEmpty()) return f;
        return expectSignals("", QStringLiteral("showing the control raised a gesture signal"));
    }

    QString disable()
    {
        Probe<Control>& c = *m_c;
        if (!c.isEnabled()) return enableAgain();
        describe([] { return QStringLiteral("disable"); });
        const Bounds before = boundsOf(c);
        const bool wasOpen = m_open;
        c.setEnabled(false);
        if (wasOpen) m_closedBy = "disabling";
        if (const QString f = unchanged(before, "disabling"); !f.isEmpty()) return f;
        // The grab and the held buttons are left as they are, since the user's hand has not moved;
        // only the gesture ends. The same holds for hide().
        return expectSignals(wasOpen ? "F" : "",
                             QStringLiteral("disabling the control mid-drag did not finish the gesture once"));
    }

    QString enableAgain()
    {
        describe([] { return QStringLiteral("enable"); });
        const Bounds before = boundsOf(*m_c);
        m_c->setEnabled(true);
        if (const QString f = unchanged(before, "enabling"); !f.isEmpty()) return f;
        return expectSignals("", QStringLiteral("enabling the control raised a gesture signal"));
    }

    QString writeOption()
    {
        Probe<Control>& c = *m_c;
        switch (m_rng.bounded(5)) {
        // Options may change in the middle of a drag as well. That must not raise a gesture
        // signal, and the moves that follow are judged by the new values.
        case 0: c.SetKeyboardSizing(m_rng.bounded(3) != 0); break;
        case 1: c.SetSizingModifiers(m_rng.bounded(2)); break;
        case 2: c.SetSnapGrid(m_rng.bounded(3) == 0 ? 0 : snapGrid()); break;
        case 3: c.SetSnapDistance(m_rng.bounded(3) == 0 ? 0 : snapDistance()); break;
        case 4: c.SetKeepInParent(m_rng.bounded(2)); break;
        }
        describe([&] { return QStringLiteral("options %1").arg(options()); });
        return expectSignals("", QStringLiteral("an option write raised a gesture signal"));
    }

    QString writeProperty()
    {
        Probe<Control>& c = *m_c;
        static const int plainBoxSizes[] = {3, 4, 5, 6, 8};
        switch (m_rng.bounded(9)) {
        // Half of the box sizes are ordinary ones, because paint() checks pixels only for sizes
        // from 3 to 12 and checkSizing() uses twice the size as the minimum.
        case 0: c.SetBoxSize(m_rng.bounded(2) ? extremeValue(m_rng) : pick(m_rng, plainBoxSizes)); break;
        case 1: c.SetCenterMarkRadius(extremeValue(m_rng)); break;
        case 2: c.SetBoxPos(TDragBoxPos(m_rng.bounded(3))); break;
        case 3: c.SetCenterMark(TCenterMark(m_rng.bounded(6))); break;
        case 4: c.SetActiveAnimation(m_rng.bounded(2)); break;
        case 5: c.SetActiveBoxAnimation(m_rng.bounded(2)); break;
        case 6: c.SetAutoHideBoxes(m_rng.bounded(2)); break;
        case 7:
            // The remainder is taken before the absolute value, so std::abs never meets INT_MIN:
            // that gives -3648 and then 3648. Sizes stay from 0 to 3999, while the position may be
            // any extreme value.
            c.SetBounds(extremeValue(m_rng), extremeValue(m_rng), std::abs(extremeValue(m_rng) % 4000),
                        std::abs(extremeValue(m_rng) % 4000));
            break;
        case 8:
            c.SetBounds(m_rng.bounded(-20, 500), m_rng.bounded(-20, 300), m_rng.bounded(0, 300), m_rng.bounded(0, 200));
            break;
        }
        describe([&] {
            return QStringLiteral("property write: box %1 pos %2 mark %3 radius %4 auto-hide %5")
                .arg(c.BoxSize())
                .arg(int(c.BoxPos()))
                .arg(int(c.CenterMark()))
                .arg(c.CenterMarkRadius())
                .arg(c.AutoHideBoxes());
        });
        return expectSignals("", QStringLiteral("a property write raised a gesture signal"));
    }

    // A plain control, drawn on its parent: the parent's background all round it (and all
    // over it when hidden), the box pen at the first box, and in a row a quarter down, the
    // outline's pen as the first thing drawn.  Other sizes are painted only to see that
    // painting them is safe.
    QString paint()
    {
        Probe<Control>& c = *m_c;
        describe([] { return QStringLiteral("paint"); });
        const Bounds b = boundsOf(c);
        const int box = c.BoxSize();
        // A negative radius draws the mark as a circle over all the shape.
        const bool plain = box >= 3 && box <= 12 && c.CenterMarkRadius() >= 0 && c.CenterMarkRadius() <= 20 &&
                           b.width >= 8 * box + 8 && b.height >= 8 * box + 8 && b.width <= 320 && b.height <= 320 &&
                           b.left > -b.width && b.top > -b.height && b.left < kParentWidth && b.top < kParentHeight;
        // Odd sizes and positions are drawn into a fixed 64 by 64 image, so a control thousands of
        // pixels wide needs no large buffer. With a box of 5, the pixel checks below want at least
        // 48 by 48.
        if (!plain) {
            QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::gray);
            c.render(&image, QPoint(), QRegion(0, 0, 64, 64));
            return {};
        }
        const QRect bounds = b.rect();
        // A margin of four pixels round the control, cut to the parent. For bounds (0, 0, 100 x
        // 100) this is (0, 0, 104 x 104). It cannot be empty, as the conditions above make the
        // control overlap the parent.
        const QRect area = bounds.adjusted(-4, -4, 4, 4) & m_parent.rect();
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        m_parent.render(&image, QPoint(), QRegion(area));
        // Guide lines and siblings may lie over any pixel; those are left out.
        std::vector<QRect> others;
        for (QWidget* w : m_parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != &c && w->isVisible()) others.push_back(w->geometry());
        // A pixel under another visible child says nothing about this control, so the checks below
        // leave it out or give up on the row.
        const auto covered = [&](QPoint p) {
            return std::any_of(others.begin(), others.end(), [&](const QRect& r) { return r.contains(p); });
        };
        // Turns the parent's coordinates into the image's, whose origin is area's corner, and
        // removes the alpha that RGB32 pixels carry.
        const auto rgb = [&](QPoint p) { return image.pixel(p - area.topLeft()) & 0xffffffu; };
        const bool shown = c.isVisible();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const bool rowInside = y >= bounds.top() && y <= bounds.bottom();
            for (int x = area.left(); x <= area.right(); ++x) {
                // Inside a shown control's bounds, row by row only the margins are looked at.
                if (shown && rowInside && x >= bounds.left() && x <= bounds.right()) x = bounds.right() + 1;
                // The jump past the control can land beyond the area. For a control ending at the
                // parent's last column, 599, x becomes 600 and would read outside the image.
                if (x > area.right()) break;
                const QPoint p(x, y);
                if (!covered(p) && rgb(p) != kBackground)
                    return QStringLiteral("paint: %1 — at %2, %3 #%4, bounds %5")
                        .arg(shown ? QStringLiteral("drawn outside the bounds")
                                   : QStringLiteral("a hidden control drawn"))
                        .arg(x)
                        .arg(y)
                        .arg(rgb(p), 6, 16, QLatin1Char('0'))
                        .arg(b.text());
            }
        }
        if (!shown) return {};
        const QPoint origin = bounds.topLeft();
        // The first box: the top-left corner's, or the ellipse's top-middle one.
        const bool cornerBoxes = !std::is_same_v<Control, TZelvoEllipse>;
        // On an ellipse 101 wide with a box of 5, the first box starts at 50 - 2 = 48 from the
        // left.
        const QPoint firstBox = origin + (cornerBoxes ? QPoint(0, 0) : QPoint(b.width / 2 - box / 2, 0));
        // With AutoHideBoxes the boxes are expected only while the control is active. A box corner
        // cut off by the parent or under another widget is not judged.
        if ((!c.AutoHideBoxes() || c.Active()) && area.contains(firstBox) && !covered(firstBox) &&
            rgb(firstBox) != kBoxPenColor)
            return QStringLiteral("paint: no box pen at the first box — #%1, bounds %2")
                .arg(rgb(firstBox), 6, 16, QLatin1Char('0'))
                .arg(b.text());
        if (c.hasFocus()) return {};
        // Where the outline crosses that row: at the inset BoxPos gives it, or where the
        // inscribed ellipse crosses the row's band, give or take a pixel and a half.
        const int inset = c.BoxPos() == dbpInside ? 0 : c.BoxPos() == dbpMiddle ? box / 2 : box;
        // The height is at least 8 * box + 8, so this row is at least 2 * box + 2 down and clear
        // of a box at the top corner.
        const int row = b.height / 4;
        double lo = inset, hi = inset;
        if (!std::is_same_v<Control, TZelvoRect> && !std::is_same_v<Control, TZelvoSquare>) {
            // a and h are the half axes between the outermost pixel centres. For 101 by 101 with
            // inset 0 both are 50 and the row is 25: the curve crosses at about 6.7 there and at
            // 6.1 one row on, so x from 4.6 to 8.2 is accepted.
            const double a = (b.width - 2 * inset - 1) / 2.0, h = (b.height - 2 * inset - 1) / 2.0;
            const auto crossing = [&](double y) {
                const double dy = (y - inset - h) / h;
                // The clamp to zero keeps std::sqrt from a negative argument when the row lies
                // outside the ellipse; the crossing is then the middle of the shape.
                return inset + a - a * std::sqrt(std::max(0.0, 1 - dy * dy));
            };
            lo = std::min(crossing(row), crossing(row + 1)) - 1.5;
            hi = std::max(crossing(row), crossing(row + 1)) + 1.5;
        }
        for (int x = 0; x < b.width / 2; ++x) {
            const QPoint p = origin + QPoint(x, row);
            // If the way in from the left is cut off or covered, the first thing drawn can't be
            // known, so the row is passed without a verdict.
            if (!area.contains(p) || covered(p)) return {};
            if (rgb(p) == kBackground) continue;
            // For a rectangle or a square lo and hi both equal the inset, so the pen must sit on
            // that one column.
            if (rgb(p) == kPenColor && x >= lo && x <= hi) return {};
            return QStringLiteral("paint: the outline is not the first thing drawn a quarter down — #%1 at x %2, not "
                                  "%3 to %4, bounds %5")
                .arg(rgb(p), 6, 16, QLatin1Char('0'))
                .arg(x)
                .arg(lo)
                .arg(hi)
                .arg(b.text());
        }
        return QStringLiteral("paint: no outline a quarter down — bounds %1").arg(b.text());
    }

    // ---- the rules of the bounds ----

    // A change by the mouse or a key: the minimum size, equal sides and KeepInParent.
    QString checkSizing(const Bounds& before, const Bounds& after, bool mouse, TShiftState shift)
    {
        Probe<Control>& c = *m_c;
        // Doubled in 64 bits, because BoxSize may be INT_MAX. A size of 5 gives a minimum of 10,
        // and a negative size gives 0.
        const i64 minimum = std::max<i64>(0, 2 * i64{c.BoxSize()});
        const bool resized = after.width != before.width || after.height != before.height;
        const QString change = QStringLiteral(" — %1 to %2").arg(before.text(), after.text());
        // Only a dimension that changed is judged. A property write may have left the control
        // smaller than the minimum, and a move or a resize in the other direction may keep it so.
        if (after.width != before.width && after.width < minimum)
            return QStringLiteral("width below the minimum") + change;
        if (after.height != before.height && after.height < minimum)
            return QStringLiteral("height below the minimum") + change;
        if (resized && (after.width < 0 || after.height < 0)) return QStringLiteral("a negative size") + change;
        if (keepsSquare() && resized && after.width != after.height)
            return QStringLiteral("unequal sides after a resize") + change;
        if (!c.KeepInParent()) return {};
        // About the centre at the press, equal sides may stand out of the parent.
        const bool boxDrag = mouse && c.HitZone() != hzBody;
        const bool equalAboutCentre =
            boxDrag && keepsSquare() && c.SizingModifiers() && (shift.testFlag(ssAlt) || shift.testFlag(ssCtrl));
        if (!equalAboutCentre) {
            // Applies only if the control was inside before. From left 450 and width 100, growing
            // to width 180 would end at 630 of 600 and fail; a control already across the edge is
            // left to the rule for moves below.
            if (insideSpan(before.left, before.width, kParentWidth) &&
                !insideSpan(after.left, after.width, kParentWidth))
                return QStringLiteral("KeepInParent: a change took the control out of the parent across") + change;
            if (insideSpan(before.top, before.height, kParentHeight) &&
                !insideSpan(after.top, after.height, kParentHeight))
                return QStringLiteral("KeepInParent: a change took the control out of the parent down") + change;
        }
        // A move keeps its size and comes from dragging the body or from an arrow without Shift. A
        // control at left -30 may go to -10 but not to -31, in either direction separately.
        const bool moveOnly = !resized && (mouse ? c.HitZone() == hzBody : !shift.testFlag(ssShift));
        if (moveOnly &&
            (outsideBy(after.left, after.width, kParentWidth) > outsideBy(before.left, before.width, kParentWidth) ||
             outsideBy(after.top, after.height, kParentHeight) > outsideBy(before.top, before.height, kParentHeight)))
            return QStringLiteral("KeepInParent: a move took the control further out of the parent") + change;
        return {};
    }

    // ---- the platform's part ----

    bool reaches() const { return m_c->isVisible() && m_c->isEnabled(); }
    // The difference is taken in 64 bits: a pointer at INT_MAX over a control with a negative Left
    // would overflow an int. The handlers take ints, hence the conversion.
    int localX() const { return SaturateToInt(m_px - m_c->Left()); }
    int localY() const { return SaturateToInt(m_py - m_c->Top()); }
    bool pointerInside() const
    {
        const i64 x = m_px - m_c->Left(), y = m_py - m_c->Top();
        return x >= 0 && y >= 0 && x < m_c->Width() && y < m_c->Height();
    }
    // Under a grab the grabber hears every move; with no button down, the control under the pointer.
    bool receivesMouse() const
    {
        return reaches() && (m_grab == Grab::Shape || (m_grab == Grab::None && pointerInside()));
    }
    // Enter and leave, as Qt sends them when no button is down.
    void hover()
    {
        // An unreachable control counts as not hovered, wherever the pointer is, so the next
        // hover() after disabling sends the leave.
        const bool inside = reaches() && pointerInside();
        if (inside == m_hovering) return;
        m_hovering = inside;
        if (inside)
            m_c->MouseEnter();
        else
            m_c->MouseLeave();
    }
    // The button's value is the index into m_held, so this relies on the three buttons having the
    // values 0 to 2.
    bool held(TMouseButton b) const { return m_held[int(b)]; }
    void hold(TMouseButton b, bool down) { m_held[int(b)] = down; }
    bool anyHeld() const { return m_held[0] || m_held[1] || m_held[2]; }
    TShiftState heldState() const
    {
        TShiftState s;
        if (held(mbLeft)) s |= ssLeft;
        if (held(mbRight)) s |= ssRight;
        if (held(mbMiddle)) s |= ssMiddle;
        return s;
    }
    TMouseButton buttonToPress()
    {
        // With the left button up, half the draws take it at once and a third of the rest do too,
        // about two in three altogether, as only left presses start gestures.
        if (!held(mbLeft) && m_rng.bounded(2) == 0) return mbLeft;
        return TMouseButton(m_rng.bounded(3));
    }
    TMouseButton heldButton()
    {
        std::vector<TMouseButton> down;
        for (TMouseButton b : {mbLeft, mbRight, mbMiddle})
            if (held(b)) down.push_back(b);
        // With nothing held it answers the left button, and release() then turns the step into a
        // move.
        return down.empty() ? mbLeft : down[m_rng.bounded(int(down.size()))];
    }
    TShiftState modifiers()
    {
        if (m_rng.bounded(4) != 0) return {};
        static const TShiftState sets[] = {ssShift, ssCtrl, ssAlt, TShiftState(ssShift) | ssAlt,
                                           TShiftState(ssShift) | ssCtrl};
        return pick(m_rng, sets);
    }
    // Mostly near the control's boxes and body; now and then anywhere, or very far.
    void newPointer()
    {
        // For left 100 and width 80 the four cases give 97 to 107, 135 to 145, 172 to 182 and 90
        // to 189. The clamp keeps the last range from being empty for a size of zero and from
        // growing past 1000 for a huge one.
        const auto near = [&](i64 start, int length) {
            const int span = std::clamp(length, 0, 1000);
            switch (m_rng.bounded(4)) {
            case 0: return start + m_rng.bounded(-3, 8);
            case 1: return start + span / 2 + m_rng.bounded(-5, 6);
            case 2: return start + i64{length} + m_rng.bounded(-8, 3);
            default: return start + m_rng.bounded(-10, span + 10);
            }
        };
        switch (m_rng.bounded(20)) {
        case 0:
            m_px = extremeValue(m_rng);
            m_py = extremeValue(m_rng);
            break;
        case 1:
        case 2:
            m_px = m_rng.bounded(-3000, 3000);
            m_py = m_rng.bounded(-3000, 3000);
            break;
        case 3:
        case 4:
        case 5:
            m_px = m_rng.bounded(-20, kParentWidth + 20);
            m_py = m_rng.bounded(-20, kParentHeight + 20);
            break;
        default:
            // Across and down are drawn independently, so the pairs reach corners, the middles of
            // edges and the body alike.
            m_px = near(m_c->Left(), m_c->Width());
            m_py = near(m_c->Top(), m_c->Height());
            break;
        }
    }
    int snapGrid()
    {
        // Zero is missing because the callers choose it themselves. Negative values and INT_MAX
        // are there to see that the bounds rules hold for them too.
        static const int v[] = {1, 4, 8, 8, 16, -8, INT_MAX};
        return pick(m_rng, v);
    }
    int snapDistance()
    {
        static const int v[] = {2, 6, 6, 15, -3, INT_MAX};
        return pick(m_rng, v);
    }
    bool keepsSquare() const { return std::is_same_v<Control, TZelvoSquare> || std::is_same_v<Control, TZelvoCirc>; }

    // ---- the trace of a replayed failure ----

    template <typename F>
    void describe(F&& f)
    {
        // The text is built only for a replay, which spares the normal run the string work of
        // thousands of sequences.
        if (m_tracing) m_what = f();
    }
    template <typename F>
    void note(F&& f)
    {
        if (m_tracing) m_log << f();
    }
    QString options() const
    {
        const Probe<Control>& c = *m_c;
        return QStringLiteral("keys %1 modifiers %2 grid %3 snap %4 keep %5")
            .arg(c.KeyboardSizing())
            .arg(c.SizingModifiers())
            .arg(c.SnapGrid())
            .arg(c.SnapDistance())
            .arg(c.KeepInParent());
    }
    QString pointerText() const { return QStringLiteral("(%1, %2)").arg(localX()).arg(localY()); }
    static QString buttonText(TMouseButton b)
    {
        return b == mbLeft ? QStringLiteral("left") : b == mbRight ? QStringLiteral("right") : QStringLiteral("middle");
    }
    static QString shiftText(TShiftState s)
    {
        QString t;
        static const std::pair<TShiftStateFlag, const char*> names[] = {
            {ssLeft, "L"},    {ssRight, "R"}, {ssMiddle, "M"},     {ssShift, "shift"},
            {ssCtrl, "ctrl"}, {ssAlt, "alt"}, {ssDouble, "double"}};
        for (const auto& [flag, name] : names)
            if (s.testFlag(flag)) t += QLatin1Char('+') + QLatin1String(name);
        // Each name is added with a leading plus sign and mid(1) drops the first one, giving
        // \"[L+shift]\", or \"[]\" when nothing is set.
        return QLatin1Char('[') + t.mid(1) + QLatin1Char(']');
    }

    QWidget& m_parent;
    QRandomGenerator m_rng;
    quint32 m_seed;
    bool m_tracing;
    Probe<Control>* m_c = nullptr;
    int m_step = 0;
    TShiftState m_mods;
    // The user's hand: the buttons down and the pointer, in the parent's coordinates.
    bool m_held[3] = {false, false, false};
    // In 64 bits so that a position near a control with extreme bounds can be added up without
    // overflow.
    i64 m_px = 0, m_py = 0;
    Grab m_grab = Grab::None;
    bool m_hovering = false;
    // What the signals said.
    std::vector<Signal> m_signals;
    QString m_signalError;
    Bounds m_lastSeen;
    // The test's own view of the gesture, changed only by the started and finished signals. The
    // steps read it beforehand to know which signals are due.
    bool m_open = false;
    QRect m_openStart;
    Bounds m_openStartBounds;
    // What left no gesture open, for the failures of moves.
    const char* m_closedBy = "no left press";
    // The trace.
    QString m_what;
    QStringList m_log;
};

template <typename Control>
void runAll()
{
    Stage stage;
    // An unset variable, or one that is not a number, reads as 0, which means all seeds from 1 to
    // kSequences. Seed 0 is therefore not one that can be asked for.
    const quint32 only = quint32(qEnvironmentVariableIntValue("ZELVO_RANDOM_SEED"));
    const quint32 first = only ? only : 1, last = only ? only : kSequences;
    // Per check: how many sequences failed it, and the first seeds.
    QMap<QString, QList<quint32>> failed;
    QStringList replays;
    int failures = 0;
    for (quint32 seed = first; seed <= last; ++seed) {
        const QString failure = Runner<Control>(stage.parent, seed, false).run();
        if (failure.isEmpty()) continue;
        ++failures;
        // What remains is the name of the check without numbers, so equal failures share a key:
        // \"width below the minimum — (...) to (...) (seed 7, step 12)\" becomes \"width below the
        // minimum\". The second cut serves messages that have no details.
        const QString check = failure.section(QStringLiteral(" — "), 0, 0).section(QStringLiteral(" (seed"), 0, 0);
        QList<quint32>& seeds = failed[check];
        seeds << seed;
        // The first seed of a check is run again with tracing, for at most four checks, which
        // keeps the report readable. The replay needs the shared parent to be as it was the first
        // time, so a sequence must leave nothing behind on it.
        if (seeds.size() == 1 && replays.size() < 4) replays << Runner<Control>(stage.parent, seed, true).run();
    }
    if (failures == 0) return;
    QString summary = QStringLiteral("%1 of %2 sequences failed:\n").arg(failures).arg(last - first + 1);
    for (auto it = failed.cbegin(); it != failed.cend(); ++it) {
        QStringList seeds;
        for (quint32 s : it.value().mid(0, 8)) seeds << QString::number(s);
        summary +=
            QStringLiteral("  %1: %2 (seeds %3%4)\n")
                .arg(it.key())
                .arg(it.value().size())
                .arg(seeds.join(QStringLiteral(", ")), it.value().size() > 8 ? QStringLiteral(", ...") : QString());
    }
    summary += QStringLiteral("the first of some:\n  ") + replays.join(QStringLiteral("\n  "));
    // QFAIL returns from this function alone. That is enough here, as it is the last statement and
    // the test slots do nothing after the call.
    QFAIL(qPrintable(summary));
}

} // namespace

// One test per kind of control, so a failure in one does not keep the others from running, and Qt
// Test can run a single kind by its name. Each builds its own Stage inside the slot, when the
// application object already exists.
class RandomInteractionTest : public QObject {
    Q_OBJECT
private slots:
    void rectangle() { runAll<TZelvoRect>(); }
    void square() { runAll<TZelvoSquare>(); }
    void circle() { runAll<TZelvoCirc>(); }
    void ellipse() { runAll<TZelvoEllipse>(); }
};

QTEST_MAIN(RandomInteractionTest)
#include "RandomInteractionTest.moc"
