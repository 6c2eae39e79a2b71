import QtQuick
import QtTest
import Zelvo

// The four types as a user meets them: defaults, a drag of the body and of each box, the
// signals with their gesture, the filter, the active look and the cursor.  Every shape
// starts at (100, 100), 100 x 100, in a 400 x 400 window.
Item {
    id: root
    width: 400
    height: 400

    Component { id: rectType; ZelvoRect { x: 100; y: 100 } }
    Component { id: squareType; ZelvoSquare { x: 100; y: 100 } }
    Component { id: circleType; ZelvoCircle { x: 100; y: 100 } }
    Component { id: ellipseType; ZelvoEllipse { x: 100; y: 100 } }

    TestCase {
        id: test
        name: "ZelvoShapes"
        when: windowShown

        readonly property var types: ({ rect: rectType, square: squareType, circle: circleType, ellipse: ellipseType })
        readonly property int corners: ZelvoBoxes.Corners
        readonly property int middles: ZelvoBoxes.EdgeMiddles

        function make(kind, properties) {
            const shape = createTemporaryObject(types[kind], root, properties || {})
            verify(shape, kind)
            return shape
        }
        function compareBounds(shape, x, y, w, h) {
            compare(Qt.rect(shape.x, shape.y, shape.width, shape.height), Qt.rect(x, y, w, h))
        }
        function drag(fromX, fromY, toX, toY) {
            mousePress(root, fromX, fromY)
            mouseMove(root, (fromX + toX) / 2, (fromY + toY) / 2)
            mouseMove(root, toX, toY)
            mouseRelease(root, toX, toY)
        }

        function test_defaults_data() {
            return [
                { tag: "rect", kind: "rect", boxes: corners | middles },
                { tag: "square", kind: "square", boxes: corners },
                { tag: "circle", kind: "circle", boxes: corners },
                { tag: "ellipse", kind: "ellipse", boxes: middles },
            ]
        }
        function test_defaults(data) {
            const shape = createTemporaryObject(types[data.kind], root)
            compare(shape.width, 100)
            compare(shape.height, 100)
            compare(shape.enabledBoxes, data.boxes)
            compare(shape.boxSize, 5)
            compare(shape.boxPos, ZelvoBoxPos.Inside)
            compare(shape.centerMark, ZelvoCenterMark.None)
            compare(shape.rotatable, false)
            compare(shape.keepInParent, false)
            compare(shape.aspectRatio, 0)
            compare(shape.defaultCursor, Qt.SizeAllCursor)
            verify(Qt.colorEqual(shape.look.color, "white"))
            verify(Qt.colorEqual(shape.look.border.color, "black"))
            compare(shape.look.border.width, 1)
            compare(shape.active, false)
            compare(shape.boundsFilter, undefined)
            // Unknown boxes stay out: a kind keeps only its own.
            shape.enabledBoxes = corners | middles
            compare(shape.enabledBoxes, data.boxes)
        }

        function test_bodyDrag_data() {
            return [ { tag: "rect", kind: "rect" }, { tag: "square", kind: "square" },
                     { tag: "circle", kind: "circle" }, { tag: "ellipse", kind: "ellipse" } ]
        }
        function test_bodyDrag(data) {
            const shape = make(data.kind)
            drag(150, 150, 173, 139)
            compareBounds(shape, 123, 89, 100, 100)
        }

        // The pointer keeps its place on the box: the box moves by the pointer's move, and the
        // opposite side stays; the square and the circle take half the proposed width plus height.
        function test_boxDrag_data() {
            const rows = []
            const boxes = [
                // name, point on the box, the rect's and (equal sides) the square's result for a (+10, +20) move
                ["TopLeft", 3, 3, [110, 120, 90, 80], [115, 115, 85, 85], Qt.SizeFDiagCursor],
                ["TopMiddle", 50, 3, [100, 120, 100, 80], null, Qt.SizeVerCursor],
                ["TopRight", 97, 3, [100, 120, 110, 80], [100, 105, 95, 95], Qt.SizeBDiagCursor],
                ["MiddleLeft", 3, 50, [110, 100, 90, 100], null, Qt.SizeHorCursor],
                ["MiddleRight", 97, 50, [100, 100, 110, 100], null, Qt.SizeHorCursor],
                ["BottomLeft", 3, 97, [110, 100, 90, 120], [95, 100, 105, 105], Qt.SizeBDiagCursor],
                ["BottomMiddle", 50, 97, [100, 100, 100, 120], null, Qt.SizeVerCursor],
                ["BottomRight", 97, 97, [100, 100, 110, 120], [100, 100, 115, 115], Qt.SizeFDiagCursor],
            ]
            const kinds = { rect: corners | middles, square: corners, circle: corners, ellipse: middles }
            for (const kind in kinds) {
                for (const b of boxes) {
                    const bit = ZelvoBoxes[b[0]]
                    if (!(kinds[kind] & bit)) continue
                    const equal = kind === "square" || kind === "circle"
                    rows.push({ tag: kind + " " + b[0], kind: kind, zone: ZelvoZone[b[0]], px: b[1], py: b[2],
                                expected: equal ? b[4] : b[3], cursor: b[5], equal: equal })
                }
            }
            return rows
        }
        function test_boxDrag(data) {
            const shape = make(data.kind)
            compare(shape.hitTest(data.px, data.py), data.zone)
            mouseMove(root, 100 + data.px, 100 + data.py)
            compare(shape.cursorShape, data.cursor)
            const started = createTemporaryObject(spyType, test, { target: shape, signalName: "sizingStarted" })
            drag(100 + data.px, 100 + data.py, 110 + data.px, 120 + data.py)
            const e = data.expected
            compareBounds(shape, e[0], e[1], e[2], e[3])
            if (data.equal) compare(shape.width, shape.height)
            compare(started.count, 1)
            compare(started.signalArguments[0][1].zone, data.zone)
        }

        function test_rotationHandle() {
            const shape = make("rect", { rotatable: true })
            compare(shape.hitTest(50, -15), ZelvoZone.Rotation)
            mousePress(root, 150, 85)
            mouseMove(root, 200, 120)
            mouseMove(root, 250, 150)
            mouseRelease(root, 250, 150)
            fuzzyCompare(shape.rotation, 90, 0.001)
            compareBounds(shape, 100, 100, 100, 100)
        }

        function test_touchDrag() {
            const shape = make("rect")
            const touch = touchEvent(root)
            touch.press(0, root, 150, 150).commit()
            touch.move(0, root, 160, 170).commit()
            touch.move(0, root, 170, 190).commit()
            touch.release(0, root, 170, 190).commit()
            compareBounds(shape, 120, 140, 100, 100)
        }

        Component { id: spyType; SignalSpy {} }

        function test_signals() {
            const shape = make("rect")
            const started = createTemporaryObject(spyType, test, { target: shape, signalName: "sizingStarted" })
            const finished = createTemporaryObject(spyType, test, { target: shape, signalName: "sizingFinished" })
            const bounds = createTemporaryObject(spyType, test, { target: shape, signalName: "boundsChanged" })
            mousePress(root, 197, 197)
            mouseMove(root, 207, 207)
            mouseRelease(root, 207, 207, Qt.LeftButton, Qt.ShiftModifier)
            compare(started.count, 1)
            compare(started.signalArguments[0][0], Qt.rect(100, 100, 100, 100))
            compare(started.signalArguments[0][1].zone, ZelvoZone.BottomRight)
            compare(started.signalArguments[0][1].byKey, false)
            compare(finished.count, 1)
            compare(finished.signalArguments[0][0], Qt.rect(100, 100, 100, 100))
            compare(finished.signalArguments[0][1], Qt.rect(100, 100, 110, 110))
            const gesture = finished.signalArguments[0][2]
            compare(gesture.zone, ZelvoZone.BottomRight)
            compare(gesture.cancelled, false)
            compare(gesture.modifiers, Qt.ShiftModifier)
            verify(bounds.count > 0)
            compare(shape.bounds, Qt.rect(100, 100, 110, 110))
        }

        function test_escapeCancels() {
            const shape = make("rect")
            const finished = createTemporaryObject(spyType, test, { target: shape, signalName: "sizingFinished" })
            mousePress(root, 150, 150)
            mouseMove(root, 180, 180)
            compareBounds(shape, 130, 130, 100, 100)
            keyClick(Qt.Key_Escape)
            compareBounds(shape, 100, 100, 100, 100)
            compare(finished.count, 1)
            compare(finished.signalArguments[0][2].cancelled, true)
            mouseMove(root, 190, 190)
            mouseRelease(root, 190, 190)
            compareBounds(shape, 100, 100, 100, 100)
        }

        function test_keys() {
            const shape = make("rect", { keyboardSizing: true })
            const finished = createTemporaryObject(spyType, test, { target: shape, signalName: "sizingFinished" })
            shape.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compareBounds(shape, 101, 100, 100, 100)
            keyClick(Qt.Key_Down, Qt.ShiftModifier)
            compareBounds(shape, 101, 100, 100, 101)
            compare(finished.count, 2)
            compare(finished.signalArguments[1][2].byKey, true)
        }

        function test_boundsFilter() {
            const shape = make("rect", { boundsFilter: function(proposed, gesture) {
                return gesture.zone === ZelvoZone.Body ? Qt.rect(proposed.x, 100, proposed.width, proposed.height) : proposed
            } })
            drag(150, 150, 180, 190)
            compareBounds(shape, 130, 100, 100, 100)
        }

        function test_badBoundsFilter() {
            const shape = make("rect")
            ignoreWarning(new RegExp("boundsFilter must be a function"))
            shape.boundsFilter = 42
            compare(shape.boundsFilter, undefined)
            shape.boundsFilter = function() { return "nowhere" }
            ignoreWarning(new RegExp("boundsFilter must return a rect"))
            ignoreWarning(new RegExp("boundsFilter must return a rect"))
            drag(150, 150, 170, 170)
            compareBounds(shape, 120, 120, 100, 100)
        }

        // Hover gives the active look: the fill under the pointer turns to the active colour.
        function test_activeLook_data() {
            return [ { tag: "rect", kind: "rect", px: 50, py: 50 }, { tag: "ellipse", kind: "ellipse", px: 50, py: 50 } ]
        }
        function test_activeLook(data) {
            const shape = make(data.kind, { activeAnimation: true, activeBoxAnimation: true })
            shape.activeLook.color = "red"
            shape.activeBoxLook.color = "blue"
            mouseMove(root, 5, 5)
            let image = grabImage(shape)
            verify(Qt.colorEqual(image.pixel(data.px, data.py), "white"))
            mouseMove(root, 100 + data.px, 100 + data.py)
            compare(shape.active, true)
            image = grabImage(shape)
            verify(Qt.colorEqual(image.pixel(data.px, data.py), "red"), "active fill")
            mouseMove(root, 5, 5)
            compare(shape.active, false)
        }

        // The boxes' fill shows in their squares; autoHideBoxes keeps them off until active.
        function test_boxesPainted() {
            const shape = make("rect", { autoHideBoxes: true })
            shape.boxLook.color = "lime"
            mouseMove(root, 5, 5)
            let image = grabImage(shape)
            verify(Qt.colorEqual(image.pixel(2, 2), "white"), "hidden boxes")
            mouseMove(root, 150, 150)
            image = grabImage(shape)
            verify(Qt.colorEqual(image.pixel(2, 2), "lime"), "shown boxes")
        }

        // The editor options on a body drag from (150, 150).
        function test_options_data() {
            return [
                { tag: "snapGrid", properties: { snapGrid: 10 }, to: [173, 139], expected: [120, 90, 100, 100] },
                { tag: "keepInParent", properties: { keepInParent: true }, to: [500, 520], expected: [300, 300, 100, 100] },
                { tag: "neither", properties: {}, to: [500, 520], expected: [450, 470, 100, 100] },
            ]
        }
        function test_options(data) {
            const shape = make("rect", data.properties)
            drag(150, 150, data.to[0], data.to[1])
            compareBounds(shape, data.expected[0], data.expected[1], data.expected[2], data.expected[3])
        }

        function test_aspectRatio() {
            const shape = make("rect", { aspectRatio: 2, width: 100, height: 50 })
            drag(197, 147, 237, 167)
            compare(shape.width, 2 * shape.height)
            verify(shape.width > 100)
        }

        // A turned item resizes along its own axes, the corner opposite the box staying put.
        function test_turnedResize() {
            const shape = make("rect", { rotation: 90 })
            const anchor = shape.mapToItem(root, 0, 0)
            const box = shape.mapToItem(root, 97, 97)
            drag(box.x, box.y, box.x, box.y + 10)
            compare(shape.width, 110)
            compare(shape.height, 100)
            const after = shape.mapToItem(root, 0, 0)
            fuzzyCompare(after.x, anchor.x, 1e-9)
            fuzzyCompare(after.y, anchor.y, 1e-9)
        }

        function test_customCenterMark() {
            // Drawn as the widgets draw one: the colour of its bottom-left pixel is see-through.
            const shape = make("rect", { centerMark: ZelvoCenterMark.Custom, centerMarkSource: "mark.xpm" })
            verify(Qt.colorEqual(grabImage(shape).pixel(50, 50), "red"))
            ignoreWarning(new RegExp("centerMarkSource must be a local file or a resource"))
            shape.centerMarkSource = "http://example.com/mark.png"
            verify(Qt.colorEqual(grabImage(shape).pixel(50, 50), "white"))
        }

        // Bad values are refused with a warning and change nothing.
        function test_badValues_data() {
            return [
                { tag: "boxSize", property: "boxSize", value: 0, warning: "boxSize must be 1 or more" },
                { tag: "boxPos", property: "boxPos", value: 7, warning: "boxPos must be a ZelvoBoxPos value" },
                { tag: "centerMark", property: "centerMark", value: -1, warning: "centerMark must be a ZelvoCenterMark value" },
                { tag: "centerMarkRadius", property: "centerMarkRadius", value: -3, warning: "centerMarkRadius must be 0 or more" },
                { tag: "aspectRatio", property: "aspectRatio", value: -1, warning: "aspectRatio must be 0" },
                { tag: "snapGrid", property: "snapGrid", value: NaN, warning: "snapGrid must be 0" },
            ]
        }
        function test_badValues(data) {
            const shape = make("rect")
            const before = shape[data.property]
            ignoreWarning(new RegExp(data.warning))
            shape[data.property] = data.value
            compare(shape[data.property], before)
            ignoreWarning(new RegExp("border.width must be 0 or more"))
            shape.look.border.width = -1
            compare(shape.look.border.width, 1)
        }

        // Off the disc the press belongs to what lies beneath.
        function test_circleCorner() {
            const shape = make("circle")
            compare(shape.hitTest(12, 12), ZelvoZone.Outside)
            drag(112, 112, 130, 130)
            compareBounds(shape, 100, 100, 100, 100)
        }
    }
}
