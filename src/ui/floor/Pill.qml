import QtQuick
import Tablemark

// A rounded label in a tinted frame.
Rectangle {
    id: pill
    property alias text: label.text
    property color tint: Theme.accent
    property color fill: Theme.accent15

    implicitWidth: label.implicitWidth + 28
    implicitHeight: 34
    radius: height / 2
    color: fill
    border.color: tint
    Text {
        id: label
        anchors.centerIn: parent
        color: pill.tint
        font.family: Theme.textFont
        font.pixelSize: 15
        font.weight: Font.DemiBold
        font.letterSpacing: 1
    }
}
