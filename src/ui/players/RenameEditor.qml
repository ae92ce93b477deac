import QtQuick
import QtQuick.Layouts
import Tablemark

// A new name for one entry. Enter or OK renames; a name refused stays open with the reason under
// the field; Escape or a click outside leaves the name as it was.
RowEditor {
    id: editor
    property string playerId: ""
    property string current: ""

    onOpened: {
        field.text = current
        refusal.text = ""
        field.forceActiveFocus()
        field.selectAll()
    }
    function save() {
        refusal.text = PlayersScreen.rename(playerId, field.text)
        if (refusal.text.length === 0)
            finish()
    }

    ColumnLayout {
        spacing: 8
        AppTextField {
            id: field
            objectName: "renameField"
            Layout.preferredWidth: 280
            Accessible.name: Strings.t("floorActions.renamePlayer")
            onAccepted: editor.save()
            onTextEdited: refusal.text = ""
        }
        AppText {
            id: refusal
            objectName: "renameRefusal"
            Layout.preferredWidth: 280
            visible: text.length > 0
            wrapMode: Text.Wrap
            textStyle: AppText.Caption
            color: Theme.red
        }
        AppButton {
            objectName: "renameOk"
            Layout.alignment: Qt.AlignRight
            size: AppButton.Small
            text: Strings.t("players.ok")
            onClicked: editor.save()
        }
    }
}
