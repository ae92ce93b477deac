import QtQuick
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
        variant: AppButton.Secondary
        size: AppButton.Small
        height: 34
        text: Strings.t("status.addPlayerShort")
        tooltip: Strings.t("players.addPlayer")
        onClicked: {
            quickAdd.opened = true
            nameField.forceActiveFocus()
        }
    }

    Row {
        id: editor
        visible: quickAdd.opened
        spacing: 8
        AppTextField {
            id: nameField
            objectName: "quickAddField"
            width: 220
            height: 34
            placeholderText: Strings.t("players.quickNamePlaceholder")
            Keys.onReturnPressed: quickAdd.add()
            Keys.onEnterPressed: quickAdd.add()
            Keys.onEscapePressed: quickAdd.close()
            // Once the keyboard has left, the field is not handed it back when the screen
            // takes focus again.
            onActiveFocusChanged: if (!activeFocus) focus = false
        }
        AppButton {
            objectName: "quickAddSubmit"
            size: AppButton.Small
            height: 34
            text: Strings.t("players.addPlayer")
            onClicked: quickAdd.add()
        }
        AppButton {
            objectName: "quickAddClose"
            variant: AppButton.Ghost
            size: AppButton.Small
            height: 34
            iconName: "x"
            tooltip: Strings.t("common.close")
            onClicked: quickAdd.close()
        }
    }

    function add() {
        Clock.quickAdd(nameField.text)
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
