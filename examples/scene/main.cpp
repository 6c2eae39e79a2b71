// SceneEditor: draws diagrams of rectangles, squares, circles and ellipses with the Zelvo
// shape items on a QGraphicsView and saves them as JSON.  SceneEditor [FILE] [--screenshot PNG]

#include "DiagramScene.h"
#include "MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>

namespace {

// What the docs show when no file is given: each kind once, one turned, the ellipse selected.
QList<Shape> sampleDiagram()
{
    using Zelvo::TZelvoShapeItem;
    Shape rect = Shapes::newShape(TZelvoShapeItem::skRect, {200, 170});
    Shape square = Shapes::newShape(TZelvoShapeItem::skSquare, {460, 170});
    square.geometry.rotation = 20;
    Shape circle = Shapes::newShape(TZelvoShapeItem::skCirc, {230, 420});
    Shape ellipse = Shapes::newShape(TZelvoShapeItem::skEllipse, {560, 430});
    ellipse.geometry.rect = QRectF(0, 0, 200, 110);
    ellipse.geometry.pos = QPointF(460, 375);
    ellipse.geometry.rotation = 345;
    return {rect, square, circle, ellipse};
}

// The window as it first appears, written to a PNG.
int writeScreenshot(MainWindow& window, const QString& fileName)
{
    // Layouts settle through posted requests.
    QCoreApplication::processEvents();
    if (window.grab().toImage().save(fileName)) return 0;
    qCritical("Unable to write %s", qPrintable(fileName));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SceneEditor"));
    QApplication::setApplicationDisplayName(QApplication::translate("main", "Scene Editor"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QApplication::translate("main", "Draws diagrams of shapes."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QApplication::translate("main", "The diagram to open."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QApplication::translate("main", "Write the window to a PNG and exit; without a file, of a sample diagram."),
                                        QStringLiteral("png"));
    parser.addOption(screenshot);
    parser.process(app);

    MainWindow window;
    bool opened = true;
    if (!parser.positionalArguments().isEmpty()) {
        opened = window.openDiagram(parser.positionalArguments().constFirst());
    } else if (parser.isSet(screenshot)) {
        window.scene()->reset(sampleDiagram());
        window.scene()->shapeItems().last()->setSelected(true);
    }
    window.show();
    if (parser.isSet(screenshot)) return opened ? writeScreenshot(window, parser.value(screenshot)) : 1;
    return app.exec();
}
