import QtQuick
import Tablemark

// A round badge with a person's initial; an optional ring marks a state (on shift).
Rectangle {
    id: avatar
    property string initial: ""
    property color tone: Theme.accent
    property bool ringed: false
    property int diameter: 40

    implicitWidth: diameter
    implicitHeight: diameter
    radius: diameter / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.18)
    border.width: ringed ? 2 : 0
    border.color: Theme.green
    AppText {
        anchors.centerIn: parent
        text: avatar.initial
        color: avatar.tone
        font.pixelSize: avatar.diameter * 0.42
        font.weight: Font.Bold
    }
}
