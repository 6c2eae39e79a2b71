// Thousands of random but reproducible sequences of hover, press, move, release, enter,
// leave and property writes on each control, with the invariants checked after every
// step.  A failure names its seed and step, so the sequence can be replayed.

#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QImage>
#include <QRandomGenerator>
#include <QTest>
#include <climits>

using namespace Zelvo;

namespace {

constexpr int kSequences = 4000;
constexpr int kSteps = 40;

// Opens the mouse handlers to the test, which plays the platform's part.
template <typename Control>
class Probe : public Control {
public:
    using Control::HitZone;
    using Control::MouseDown;
    using Control::MouseEnter;
    using Control::MouseLeave;
    using Control::MouseMove;
    using Control::MouseUp;
};

struct Bounds {
    int left, top, width, height;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

template <typename Control>
Bounds boundsOf(const Control& c)
{
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

int extremeValue(QRandomGenerator& rng)
{
    static const int values[] = {0, -1, -5, 1, 2, 5, 7, 50, 1000, INT_MAX, INT_MIN, INT_MAX / 2, -(INT_MAX / 2)};
    return values[rng.bounded(int(std::size(values)))];
}

// A pointer position: mostly near the control, sometimes far outside it.
int coordinate(QRandomGenerator& rng, int extent)
{
    switch (rng.bounded(6)) {
    case 0: return extremeValue(rng);
    case 1: return rng.bounded(-2000, 2000);
    default: return rng.bounded(-20, std::clamp(extent, 0, 1000) + 20);
    }
}

template <typename Control>
class Runner {
public:
    explicit Runner(quint32 seed) : m_rng(seed), m_seed(seed) {}

    // Returns an empty string, or what went wrong where.
    QString run()
    {
        Probe<Control> control;
        m_control = &control;
        control.SetBounds(m_rng.bounded(-50, 200), m_rng.bounded(-50, 200), m_rng.bounded(0, 300), m_rng.bounded(0, 300));
        for (m_step = 0; m_step < kSteps; ++m_step) {
            const QString failure = step();
            if (!failure.isEmpty())
                return QStringLiteral("seed %1, step %2: %3").arg(m_seed).arg(m_step).arg(failure);
        }
        return {};
    }

private:
    QString step()
    {
        Probe<Control>& c = *m_control;
        switch (m_rng.bounded(10)) {
        case 0: c.MouseEnter(); break;
        case 1: c.MouseLeave(); break;
        case 2:
            m_pressedBounds = boundsOf(c);
            m_pressed = true;
            c.MouseDown(m_rng.bounded(3) == 0 ? mbRight : mbLeft, TShiftState(ssLeft), x(), y());
            m_pressedOutside = c.HitZone() == hzOutside;
            break;
        case 3:
            m_pressed = false;
            c.MouseUp(mbLeft, {}, x(), y());
            break;
        case 4:
            writeProperty();
            m_pressedBounds = boundsOf(c);
            break;
        case 5: paint(); break;
        default: return move();
        }
        return {};
    }

    QString move()
    {
        Probe<Control>& c = *m_control;
        const Bounds before = boundsOf(c);
        const std::int64_t minimum = std::max<std::int64_t>(0, 2 * std::int64_t{c.BoxSize()});
        const TShiftState shift = m_pressed && m_rng.bounded(4) != 0 ? TShiftState(ssLeft) : TShiftState();
        c.MouseMove(shift, x(), y());
        const Bounds after = boundsOf(c);
        const bool resized = after.width != before.width || after.height != before.height;
        if (after.width != before.width && after.width < minimum) return QStringLiteral("width below the minimum");
        if (after.height != before.height && after.height < minimum) return QStringLiteral("height below the minimum");
        if (c.BoxSize() <= 0 && (after.width < 0 || after.height < 0) && resized)
            return QStringLiteral("negative size from a move");
        if (m_pressed && m_pressedOutside && after != m_pressedBounds)
            return QStringLiteral("a press outside the shape moved or resized it");
        if (keepsSquare() && resized && after.width != after.height)
            return QStringLiteral("unequal sides after a mouse resize");
        return {};
    }

    void writeProperty()
    {
        Probe<Control>& c = *m_control;
        switch (m_rng.bounded(8)) {
        case 0: c.SetBoxSize(extremeValue(m_rng)); break;
        case 1: c.SetCenterMarkRadius(extremeValue(m_rng)); break;
        case 2: c.SetBoxPos(TDragBoxPos(m_rng.bounded(3))); break;
        case 3: c.SetCenterMark(TCenterMark(m_rng.bounded(6))); break;
        case 4: c.SetActiveAnimation(m_rng.bounded(2)); break;
        case 5: c.SetActiveBoxAnimation(m_rng.bounded(2)); break;
        case 6: c.SetAutoHideBoxes(m_rng.bounded(2)); break;
        case 7: c.SetBounds(extremeValue(m_rng), extremeValue(m_rng), std::abs(extremeValue(m_rng) % 4000),
                            std::abs(extremeValue(m_rng) % 4000));
            break;
        }
    }

    // Paints a corner of the control, whatever its size, into a small image.
    void paint()
    {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::gray);
        m_control->render(&image, QPoint(), QRegion(0, 0, 64, 64));
    }

    bool keepsSquare() const
    {
        return std::is_same_v<Control, TZelvoSquare> || std::is_same_v<Control, TZelvoCirc>;
    }
    int x() { return coordinate(m_rng, m_control->Width()); }
    int y() { return coordinate(m_rng, m_control->Height()); }

    QRandomGenerator m_rng;
    quint32 m_seed;
    Probe<Control>* m_control = nullptr;
    int m_step = 0;
    bool m_pressed = false;
    bool m_pressedOutside = false;
    Bounds m_pressedBounds{};
};

template <typename Control>
void runAll()
{
    for (quint32 seed = 1; seed <= kSequences; ++seed) {
        const QString failure = Runner<Control>(seed).run();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
}

} // namespace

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
