import QtQuick
import QtQuick.Shapes
import Tablemark

// The ring clock: two faint outer rings, a track, the progress arc from twelve o'clock in the
// ring's colour with a dot at its start, and the countdown inside. Laid out at 420 × 420 and
// scaled with `unit`.
Item {
    id: ring
    property real unit: 1
    property real progress: 0
    property color accent: Theme.projectorGreen
    property color ringColor: accent
    property string clockText: ""
    property int tone: 0  // normal, warning, alarm
    // Pulsing follows the clock's seconds instead of animating every frame.
    readonly property bool pulseLow: tone === 2 && Theme.oddSecond(clockText)

    width: 420 * unit
    height: 420 * unit
    readonly property real c: width / 2

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Qt.rgba(ring.accent.r, ring.accent.g, ring.accent.b, 0.12)
            strokeWidth: 2 * ring.unit
            fillColor: "transparent"
            PathAngleArc { centerX: ring.c; centerY: ring.c; radiusX: 197 * ring.unit; radiusY: 197 * ring.unit; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: Qt.rgba(ring.accent.r, ring.accent.g, ring.accent.b, 0.08)
            strokeWidth: 1.5 * ring.unit
            fillColor: "transparent"
            PathAngleArc { centerX: ring.c; centerY: ring.c; radiusX: 189 * ring.unit; radiusY: 189 * ring.unit; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: Theme.projectorTrack
            strokeWidth: 14 * ring.unit
            fillColor: "transparent"
            PathAngleArc { centerX: ring.c; centerY: ring.c; radiusX: 175 * ring.unit; radiusY: 175 * ring.unit; sweepAngle: 360 }
        }
    }
    Shape {
        objectName: "progressArc"
        anchors.fill: parent
        opacity: ring.pulseLow ? 0.55 : 1
        ShapePath {
            strokeColor: ring.ringColor
            strokeWidth: 14 * ring.unit
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"
            PathAngleArc {
                centerX: ring.c; centerY: ring.c
                radiusX: 175 * ring.unit; radiusY: 175 * ring.unit
                startAngle: -90
                sweepAngle: 360 * ring.progress
            }
        }
    }
    Rectangle {
        visible: ring.progress > 0.01
        width: 18 * ring.unit
        height: width
        radius: width / 2
        x: ring.c - width / 2
        y: ring.c - 175 * ring.unit - height / 2
        color: Qt.lighter(ring.ringColor, 1.4)
    }
    Text {
        objectName: "projectorClock"
        Accessible.role: Accessible.StaticText
        Accessible.name: "countdown " + text
        anchors.centerIn: parent
        text: ring.clockText
        color: ring.tone === 2 ? Theme.projectorRed : ring.tone === 1 ? Theme.projectorYellow : Theme.white
        opacity: ring.pulseLow ? 0.6 : 1
        font.family: Theme.clockFont
        // "MM:SS" fills the ring; "H:MM:SS" is smaller to fit.
        font.pixelSize: (ring.clockText.length > 5 ? 78 : 108) * ring.unit
        font.bold: true
        textFormat: Text.PlainText
    }
}
