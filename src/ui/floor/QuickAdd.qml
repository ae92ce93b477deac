import QtQuick
import QtQuick.Controls.Basic
import Tablemark

// "+ Player": opens a name field in place. Enter adds the typed name (or the next numbered
// default name) and keeps the field for the next one; Escape or × closes it.
Item {
    id: quickAdd
    property bool opened: false
    signal closed()
    objectName: "quickAdd"
    implicitWidth: opened ? editor.implicitWidth : opener.implicitWidth
    implicitHeight: 38

    AppButton {
        id: opener
        objectName: "quickAddOpen"
        visible: !quickAdd.opened
        variant: "secondary"
        size: "sm"
        height: 34
        text: App.strings.t("status.addPlayerShort")
        tooltip: App.strings.t("players.addPlayer")
        onClicked: {
            quickAdd.opened = true
            nameField.forceActiveFocus()
        }
    }

    Row {
        id: editor
        visible: quickAdd.opened
        spacing: 8
        TextField {
            id: nameField
            objectName: "quickAddField"
            width: 220
            height: 34
            placeholderText: App.strings.t("players.quickNamePlaceholder")
            placeholderTextColor: Theme.textFaint
            color: Theme.text
            font.family: Theme.textFont
            font.pixelSize: 14
            Accessible.name: App.strings.t("players.quickNamePlaceholder")
            background: Rectangle {
                radius: Theme.radiusSmall
                color: Theme.background
                border.color: nameField.activeFocus ? Theme.accent : Theme.border
            }
            Keys.onReturnPressed: quickAdd.add()
            Keys.onEnterPressed: quickAdd.add()
            Keys.onEscapePressed: quickAdd.close()
        }
        AppButton {
            objectName: "quickAddSubmit"
            size: "sm"
            height: 34
            text: App.strings.t("players.addPlayer")
            onClicked: quickAdd.add()
        }
        AppButton {
            objectName: "quickAddClose"
            variant: "ghost"
            size: "sm"
            height: 34
            text: "×"
            tooltip: App.strings.t("common.close")
            onClicked: quickAdd.close()
        }
    }

    function add() {
        App.timer.quickAdd(nameField.text)
        nameField.text = ""
        nameField.forceActiveFocus()
    }
    function close() {
        nameField.text = ""
        nameField.focus = false
        opened = false
        closed()
    }
}
