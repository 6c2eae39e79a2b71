// At scale 1 and rotation 0 a QML type draws the widget's pixels for the same kind, size and
// settings.  Registered as its own test, off until the shared painting routine is in the core
// (configure with -DZELVO_QUICK_PIXELS_TEST=ON to run it).
#include <ZelvoCirc.h>
#include <ZelvoEllipse.h>
#include <ZelvoRect.h>
#include <ZelvoSquare.h>

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <memory>

// Renders each shape kind twice, once as a widget grabbed from an unshown host and once as a QML
// item in a real window, and requires equal images. The data function feeds one row per kind and
// box position to the test slot, which builds both sides with the same position, offset and cross
// mark.
class QuickPixelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameAsWidget_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("boxPos");
        const char* types[] = {"ZelvoRect", "ZelvoSquare", "ZelvoCircle", "ZelvoEllipse"};
        const char* positions[] = {"Inside", "Middle", "Outside"};
        // Makes 4 x 3 = 12 rows. Both indices are used again as numbers: "ZelvoCircle, Middle"
        // carries kind 2 and boxPos 1, so the order here must match the widgets array and
        // TDragBoxPos.
        for (int kind = 0; kind < 4; ++kind)
            for (int pos = 0; pos < 3; ++pos)
                QTest::addRow("%s, %s", types[kind], positions[pos]) << QString::fromLatin1(types[kind]) << kind << pos;
    }
    void sameAsWidget()
    {
        QFETCH(QString, type);
        QFETCH(int, kind);
        QFETCH(int, boxPos);
        QWidget host;
        host.resize(120, 120);
        // White matches the Quick window's colour, so pixels the shape leaves bare compare equal.
        QPalette white;
        white.setColor(QPalette::Window, Qt::white);
        host.setPalette(white);
        host.setAutoFillBackground(true);
        // Factories, so that only the row's own control is created; host owns it.
        const std::function<QWidget*()> widgets[] = {
            [&] { return new Zelvo::TZelvoRect(&host); }, [&] { return new Zelvo::TZelvoSquare(&host); },
            [&] { return new Zelvo::TZelvoCirc(&host); }, [&] { return new Zelvo::TZelvoEllipse(&host); }};
        QWidget* widget = widgets[kind]();
        auto* shape = static_cast<Zelvo::TZelvoSizingShape*>(widget);
        shape->SetBoxPos(Zelvo::TDragBoxPos(boxPos));
        shape->SetCenterMark(Zelvo::cmCross);
        widget->move(10, 10);
        const QImage expected = host.grab(widget->geometry()).toImage().convertToFormat(QImage::Format_RGB32);

        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(120, 120);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        const char* positions[] = {"Inside", "Middle", "Outside"};
        component.setData(QStringLiteral("import Zelvo\n%1 { x: 10; y: 10; boxPos: ZelvoBoxPos.%2; centerMark: ZelvoCenterMark.Cross }")
                              .arg(type, QLatin1String(positions[boxPos]))
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(object.get());
        // Sets the visual parent only; object still owns the item and, declared last, destroys it
        // before engine and window.
        item->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The crop is fixed at 100 x 100 while expected has the widget's own size, so another
        // default size fails the comparison.
        const QImage actual = window.grabWindow().copy(10, 10, 100, 100).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(actual, expected);
    }
};

int main(int argc, char** argv)
{
    // Must precede the first Quick window, which fixes the scene graph backend.
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    QuickPixelsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "QuickPixelsTest.moc"
