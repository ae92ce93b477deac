import QtQuick
import Tablemark

// One tab of the sidebar: its icon and label; highlighted while active.
Rectangle {
    id: button
    property string tab
    readonly property bool active: App.frame.activeTab === tab
    readonly property var icons: ({
        "timer": "◷", "blinds": "☰", "history": "↺", "database": "⛁", "reports": "▤",
        "settings": "⚙"
    })

    objectName: "tab_" + tab
    height: 40
    radius: Theme.radiusSmall
    color: active ? Theme.accent15 : mouse.containsMouse ? Theme.surfaceRaised : Theme.transparent
    border.color: active ? Theme.accent25 : Theme.transparent
    Accessible.role: Accessible.PageTab
    Accessible.name: App.strings.t("nav." + tab)

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        Item {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            readonly property bool drawn: button.icons[button.tab] === undefined
            Text {
                anchors.centerIn: parent
                visible: !parent.drawn
                text: button.icons[button.tab] || ""
                color: button.active ? Theme.accent : Theme.textMuted
                font.pixelSize: 16
            }
            Icon {
                anchors.centerIn: parent
                visible: parent.drawn
                size: 18
                name: button.tab === "players" ? "people" : button.tab === "staff" ? "person" : "trophy"
                color: button.active ? Theme.accent : Theme.textMuted
            }
        }
        Text {
            text: App.strings.t("nav." + button.tab)
            color: button.active ? Theme.text : Theme.textMuted
            font.family: Theme.textFont
            font.pixelSize: 14
            font.weight: button.active ? Font.DemiBold : Font.Normal
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: App.frame.activeTab = button.tab
    }
}
