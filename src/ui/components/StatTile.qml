import QtQuick
import QtQuick.Layouts
import Tablemark

// One figure with its label under it, in a framed tile.
Rectangle {
    id: tile
    property string value: ""
    property string label: ""
    property color tone: Theme.text
    property string iconName: ""

    implicitHeight: 84
    radius: Theme.radiusSmall
    color: Theme.surfaceRaised
    border.color: Theme.border
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 4
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Icon {
                visible: tile.iconName.length > 0
                name: tile.iconName
                color: Theme.gold
                size: 18
            }
            AppText {
                text: tile.value
                color: tile.tone
                textStyle: AppText.Title
                font.family: Theme.clockFont
            }
        }
        AppText {
            Layout.alignment: Qt.AlignHCenter
            text: tile.label
            textStyle: AppText.Caption
        }
    }
}
