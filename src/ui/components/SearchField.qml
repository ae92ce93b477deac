import QtQuick
import Tablemark

// A search input with a magnifier and, while it holds text, a button that empties it.
AppTextField {
    id: field
    leftPadding: 38
    rightPadding: clearButton.visible ? 40 : 12
    Icon {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        color: Theme.textMuted
        size: 18
    }
    AppButton {
        id: clearButton
        objectName: "searchClear"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: field.text.length > 0
        variant: AppButton.Ghost
        size: AppButton.Small
        iconName: "x"
        tooltip: Strings.t("common.close")
        onClicked: field.clear()
    }
    Keys.onEscapePressed: (event) => {
        event.accepted = field.text.length > 0
        field.clear()
    }
}
