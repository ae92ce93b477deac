import QtQuick
import QtQuick.Layouts
import Tablemark

// One figure under the clock: a small label over its value, in a framed cell that shares the
// strip's width with the others.
Rectangle {
    id: cell
    property string label
    property string value
    property string valueName

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: Theme.radiusSmall
    color: Theme.background
    border.color: Theme.border

    Column {
        anchors.centerIn: parent
        spacing: 2
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: cell.label
            textStyle: AppText.SmallCaps
            font.pixelSize: Math.max(16, cell.height * 0.2)
        }
        AppText {
            objectName: cell.valueName
            anchors.horizontalCenter: parent.horizontalCenter
            text: cell.value
            textStyle: AppText.Figures
            font.pixelSize: Math.max(16, cell.height * 0.36)
        }
    }
}
