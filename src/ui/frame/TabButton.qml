import QtQuick
import Tablemark

// One tab of the sidebar, from a row of the tab table: its icon and label; highlighted while
// active. Tab reaches it; Enter or Space opens it.
Rectangle {
    id: button
    property var entry: ({})
    readonly property bool active: AppFrame.activeTab === entry.tab

    objectName: "tab_" + entry.name
    height: 40
    radius: Theme.radiusSmall
    color: active ? Theme.accent15 : mouse.containsMouse ? Theme.surfaceRaised : Theme.transparent
    border.color: active ? Theme.accent25 : Theme.transparent
    Accessible.role: Accessible.PageTab
    Accessible.name: Strings.t(entry.titleKey)
    Accessible.onPressAction: AppFrame.activeTab = entry.tab
    activeFocusOnTab: true
    Keys.onReturnPressed: AppFrame.activeTab = entry.tab
    Keys.onEnterPressed: AppFrame.activeTab = entry.tab
    Keys.onSpacePressed: AppFrame.activeTab = entry.tab

    FocusRing {
        shown: button.activeFocus
        cornerRadius: button.radius
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.entry.icon
            size: 18
            color: button.active ? Theme.accent : Theme.textMuted
        }
        AppText {
            text: Strings.t(button.entry.titleKey)
            color: button.active ? Theme.text : Theme.textMuted
            font.pixelSize: 14
            font.weight: button.active ? Font.DemiBold : Font.Normal
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: AppFrame.activeTab = button.entry.tab
    }
}
