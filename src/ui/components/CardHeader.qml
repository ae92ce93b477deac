import QtQuick
import QtQuick.Layouts
import Tablemark

// A card's header row: the title on the left, actions on the right, a rule under it.
Item {
    id: header
    property string title: ""
    default property alias actions: actionRow.data

    implicitHeight: 44
    AppText {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        textStyle: AppText.SmallCaps
        font.weight: Font.DemiBold
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }
}
