import QtQuick
import Tablemark

// A rounded label in a tinted frame, with an optional icon.
Rectangle {
    id: pill
    property alias text: label.text
    property string iconName: ""
    property color tint: Theme.accent
    property color fill: Theme.accent15

    implicitWidth: row.implicitWidth + 28
    implicitHeight: 34
    radius: height / 2
    color: fill
    border.color: tint
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.iconName.length > 0
            name: pill.iconName
            color: pill.tint
            size: 18
        }
        AppText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            color: pill.tint
            font.weight: Font.DemiBold
            font.letterSpacing: 1
        }
    }
}
