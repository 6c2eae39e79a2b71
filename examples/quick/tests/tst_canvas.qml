import QtQuick
import QtTest
import ".."

// The example as its user drives it: add shapes with the toolbar, move, resize and turn
// them, and take the steps back from the undo list.
ShapeCanvas {
    id: canvas
    width: 640
    height: 480

    TestCase {
        name: "ShapeCanvas"
        when: windowShown

        function init() {
            for (const s of canvas.shapes) s.destroy()
            canvas.shapes = []
            canvas.undoSteps.clear()
        }
        // Drags by a point of the shape, in the canvas's coordinates (the shape moves and turns under it).
        function dragFrom(shape, x, y, dx, dy) {
            const p = shape.mapToItem(canvas, x, y)
            mousePress(canvas, p.x, p.y)
            mouseMove(canvas, p.x + dx / 2, p.y + dy / 2)
            mouseMove(canvas, p.x + dx, p.y + dy)
            mouseRelease(canvas, p.x + dx, p.y + dy)
        }
        function click(name) {
            const button = findChild(canvas, name)
            verify(button, name)
            mouseClick(button)
        }

        function test_addMoveUndo() {
            click("addRect")
            compare(canvas.shapes.length, 1)
            const shape = canvas.shapes[0]
            const start = Qt.rect(shape.x, shape.y, shape.width, shape.height)
            dragFrom(shape, 50, 50, 40, 30)
            compare(shape.x, start.x + 40)
            compare(canvas.undoSteps.count, 1)
            compare(canvas.undoSteps.get(0).text, "rect moved")
            click("undo")
            compare(Qt.rect(shape.x, shape.y, shape.width, shape.height), start)
            compare(canvas.undoSteps.count, 0)
        }

        function test_resizeTurnUndo() {
            click("addEllipse")
            const shape = canvas.shapes[0]
            dragFrom(shape, 97, 50, 30, 0)
            compare(shape.width, 130)
            // The rotation handle lies three box sizes above the top edge's middle.
            const handle = shape.mapToItem(canvas, shape.width / 2, -15)
            const centre = shape.mapToItem(canvas, shape.width / 2, shape.height / 2)
            dragFrom(shape, shape.width / 2, -15, centre.x + 200 - handle.x, centre.y - handle.y)
            verify(shape.rotation > 45)
            compare(canvas.undoSteps.count, 2)
            compare(canvas.undoSteps.get(1).text, "ellipse turned")
            click("undo")
            compare(shape.rotation, 0)
            click("undo")
            compare(shape.width, 100)
        }

        // A click that moves nothing is no step.
        function test_clickIsNoStep() {
            click("addSquare")
            mouseClick(canvas.shapes[0], 50, 50)
            compare(canvas.undoSteps.count, 0)
        }
    }
}
