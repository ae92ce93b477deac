import QtQuick
import Tablemark

// The operator's window. Size, title and placement are set by the host.
Window {
    id: root
    color: Theme.background

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            objectName: "brand"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Feltline"
            color: Theme.accent
            font.family: Theme.textFont
            font.pixelSize: 56
            font.weight: Font.Bold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tournament Timer"
            color: Theme.textMuted
            font.family: Theme.textFont
            font.pixelSize: 18
            font.letterSpacing: 4
        }
    }
}
