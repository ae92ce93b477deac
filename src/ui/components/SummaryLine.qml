import QtQuick
import Tablemark

// A label on the left and its value on the right.
Item {
    id: line
    property string label
    property string value
    property color valueColor: Theme.text
    property color labelColor: Theme.textMuted
    width: parent ? parent.width : 0
    implicitHeight: 24
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value
    AppText {
        anchors.left: parent.left
        text: line.label
        textStyle: AppText.Caption
        color: line.labelColor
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
