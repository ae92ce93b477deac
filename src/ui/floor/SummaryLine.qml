import QtQuick
import Tablemark

// A label on the left and its value on the right.
Item {
    id: line
    property string label
    property string value
    property color valueColor: Theme.text
    width: parent ? parent.width : 0
    implicitHeight: 24
    AppText {
        anchors.left: parent.left
        text: line.label
        textStyle: AppText.Caption
        font.pixelSize: 14
    }
    AppText {
        anchors.right: parent.right
        text: line.value
        color: line.valueColor
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
}
