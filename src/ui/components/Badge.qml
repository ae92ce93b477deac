import QtQuick
import Tablemark

// A small tinted label in a row: a count, a sum or a state, with an optional icon and tooltip.
Rectangle {
    id: badge
    property string text: ""
    property string iconName: ""
    property color tone: Theme.textMuted
    property string tooltip: ""

    implicitWidth: row.implicitWidth + 14
    implicitHeight: 24
    radius: 6
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.15)
    Accessible.role: Accessible.StaticText
    Accessible.name: tooltip.length > 0 ? tooltip + " " + text : text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: badge.iconName.length > 0
            name: badge.iconName
            color: badge.tone
            size: 14
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: badge.text
            color: badge.tone
            textStyle: AppText.Label
            font.weight: Font.DemiBold
        }
    }
    HoverHandler { id: hover }
    AppToolTip {
        visible: badge.tooltip.length > 0 && hover.hovered
        text: badge.tooltip
    }
}
