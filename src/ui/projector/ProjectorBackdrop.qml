pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tablemark

// The layers behind the projector's figures: the page, the picture dimmed, soft glows in the
// ring's colour behind the clock, and a vignette. Drawn with gradients, so the software renderer
// shows them too.
Item {
    id: backdrop
    // Already paled and dimmed (see ProjectorView.picture).
    property string picture: ""
    property color glow: Theme.projectorGreen
    // Where the glows stand, and their sizes in pixels.
    property point glowCentre: Qt.point(width / 2, height / 2)
    property var glowSizes: [700, 500]
    property var glowStrengths: [0.10, 0.15]

    Rectangle {
        anchors.fill: parent
        color: Theme.projectorPage
    }
    Image {
        objectName: "projectorPicture"
        anchors.fill: parent
        visible: backdrop.picture.length > 0
        source: backdrop.picture
        fillMode: Image.PreserveAspectCrop
        cache: false
        opacity: 0.2
    }
    Repeater {
        model: backdrop.glowSizes.length
        delegate: Shape {
            id: glowShape
            required property int index
            readonly property real size: backdrop.glowSizes[index] * Math.min(backdrop.width / 1920, backdrop.height / 1080)
            x: backdrop.glowCentre.x - glowShape.size / 2
            y: backdrop.glowCentre.y - glowShape.size / 2
            width: glowShape.size
            height: glowShape.size
            ShapePath {
                strokeWidth: -1
                fillGradient: RadialGradient {
                    centerX: glowShape.size / 2; centerY: glowShape.size / 2; centerRadius: glowShape.size / 2
                    focalX: glowShape.size / 2; focalY: glowShape.size / 2
                    GradientStop { position: 0; color: Qt.rgba(backdrop.glow.r, backdrop.glow.g, backdrop.glow.b, backdrop.glowStrengths[glowShape.index]) }
                    GradientStop { position: 1; color: Qt.rgba(backdrop.glow.r, backdrop.glow.g, backdrop.glow.b, 0) }
                }
                PathAngleArc { centerX: glowShape.size / 2; centerY: glowShape.size / 2; radiusX: glowShape.size / 2; radiusY: glowShape.size / 2; sweepAngle: 360 }
            }
        }
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: backdrop.width / 2; centerY: backdrop.height / 2
                centerRadius: Math.max(backdrop.width, backdrop.height) * 0.75
                focalX: centerX; focalY: centerY
                GradientStop { position: 0.45; color: Qt.rgba(0, 0, 0, 0) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.7) }
            }
            startX: 0; startY: 0
            PathLine { x: backdrop.width; y: 0 }
            PathLine { x: backdrop.width; y: backdrop.height }
            PathLine { x: 0; y: backdrop.height }
            PathLine { x: 0; y: 0 }
        }
    }
}
