import QtQuick
import Tablemark

// The floor's one line for the room, on a band across the bottom of the screen.
Rectangle {
    id: strip
    property real unit: 1
    property string message: ""
    property color accent: Theme.projectorGreen
    visible: message.length > 0
    height: 76 * unit
    radius: 12 * unit
    color: Qt.rgba(accent.r * 0.25, accent.g * 0.25, accent.b * 0.25, 1)
    border.color: Qt.rgba(accent.r, accent.g, accent.b, 0.6)
    border.width: Math.max(1, 2 * unit)

    Text {
        objectName: "projectorMessage"
        readonly property string roomRole: "caption"
        anchors.fill: parent
        anchors.leftMargin: 28 * strip.unit
        anchors.rightMargin: 28 * strip.unit
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.ceil(40 * strip.unit)
        elide: Text.ElideRight
        text: strip.message
        color: Theme.white
        font.family: Theme.textFont
        font.pixelSize: 50 * strip.unit
        font.bold: true
        textFormat: Text.PlainText
    }
}
