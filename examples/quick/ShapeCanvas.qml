import QtQuick
import Zelvo

// Shapes on a canvas: add them, move, resize and turn them; every finished gesture that
// changed something is a step of the undo list, and Undo puts the last one back.
Item {
    id: canvas
    implicitWidth: 640
    implicitHeight: 480

    // The shapes, and the steps: { shape, before, rotation, text }.
    property var shapes: []
    readonly property alias undoSteps: steps
    readonly property var kinds: ({ rect: rectType, square: squareType, circle: circleType, ellipse: ellipseType })

    function addShape(kind) {
        const n = shapes.length
        const shape = kinds[kind].createObject(area, { x: 20 + 30 * (n % 8), y: 20 + 30 * (n % 8) })
        shapes = shapes.concat([shape])
        return shape
    }
    function undo() {
        if (steps.count === 0) return
        const step = steps.get(steps.count - 1)
        const shape = shapes[step.index]
        shape.rotation = step.rotation
        shape.x = step.before.x
        shape.y = step.before.y
        shape.width = step.before.width
        shape.height = step.before.height
        steps.remove(steps.count - 1)
    }
    function record(shape, before, after, gesture) {
        if (gesture.cancelled || (before === after && gesture.startRotation === shape.rotation)) return
        const what = gesture.zone === ZelvoZone.Body ? "moved"
                   : gesture.zone === ZelvoZone.Rotation ? "turned" : "resized"
        steps.append({ index: shapes.indexOf(shape), before: before, rotation: gesture.startRotation,
                       text: shape.objectName + " " + what })
    }

    ListModel { id: steps }

    component Recorded: QtObject {
        required property ZelvoShape shape
        property Connections connections: Connections {
            target: shape
            function onSizingFinished(before, after, gesture) { canvas.record(shape, before, after, gesture) }
        }
    }
    Component { id: rectType; ZelvoRect { objectName: "rect"; rotatable: true; keepInParent: true
        activeAnimation: true; activeLook.color: "#fff3b0"; Component.onCompleted: recorder.createObject(this, { shape: this }) } }
    Component { id: squareType; ZelvoSquare { objectName: "square"; rotatable: true; keepInParent: true
        activeAnimation: true; activeLook.color: "#c8f0c8"; Component.onCompleted: recorder.createObject(this, { shape: this }) } }
    Component { id: circleType; ZelvoCircle { objectName: "circle"; rotatable: true; keepInParent: true
        activeAnimation: true; activeLook.color: "#c8e0ff"; Component.onCompleted: recorder.createObject(this, { shape: this }) } }
    Component { id: ellipseType; ZelvoEllipse { objectName: "ellipse"; rotatable: true; keepInParent: true
        activeAnimation: true; activeLook.color: "#ffd0e0"; Component.onCompleted: recorder.createObject(this, { shape: this }) } }
    Component { id: recorder; Recorded {} }

    component Button: Rectangle {
        id: button
        property string text
        signal clicked
        width: label.implicitWidth + 16
        height: 28
        radius: 4
        color: tap.pressed ? "#d0d0d0" : "#eeeeee"
        border.color: "#999999"
        Text { id: label; anchors.centerIn: parent; text: button.text }
        TapHandler { id: tap; onTapped: button.clicked() }
    }

    Row {
        id: toolbar
        objectName: "toolbar"
        x: 8; y: 8
        spacing: 6
        Button { objectName: "addRect"; text: "Rectangle"; onClicked: canvas.addShape("rect") }
        Button { objectName: "addSquare"; text: "Square"; onClicked: canvas.addShape("square") }
        Button { objectName: "addCircle"; text: "Circle"; onClicked: canvas.addShape("circle") }
        Button { objectName: "addEllipse"; text: "Ellipse"; onClicked: canvas.addShape("ellipse") }
        Button { objectName: "undo"; text: "Undo"; onClicked: canvas.undo() }
    }

    Rectangle {
        id: area
        objectName: "area"
        anchors { left: parent.left; top: toolbar.bottom; right: list.left; bottom: parent.bottom; margins: 8 }
        color: "#fafafa"
        border.color: "#cccccc"
    }

    ListView {
        id: list
        objectName: "undoList"
        anchors { top: toolbar.bottom; right: parent.right; bottom: parent.bottom; margins: 8 }
        width: 160
        clip: true
        model: steps
        delegate: Text { text: model.text }
        header: Text { text: "Undo list"; font.bold: true }
    }
}
