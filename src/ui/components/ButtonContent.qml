import QtQuick
import Tablemark

// What a button shows: an optional icon and a text, centred together.
Item {
    id: content
    property string iconName: ""
    property string text: ""
    property color color: Theme.text
    property int iconSize: 18
    property int textSize: Theme.bodySize

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: content.iconName.length > 0
            name: content.iconName
            color: content.color
            size: content.iconSize
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: content.text.length > 0
            text: content.text
            color: content.color
            font.pixelSize: content.textSize
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }
}
