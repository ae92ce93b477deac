import QtQuick
import QtQuick.Layouts
import Tablemark

// Sets a player's stack bonus: a whole number, 0 when it is not a number. A click outside closes
// without saving.
RowEditor {
    id: editor
    property string playerId: ""
    property real current: 0

    onOpened: {
        field.text = current > 0 ? String(current) : ""
        field.forceActiveFocus()
    }
    function save() {
        PlayersScreen.setBonus(playerId, field.text)
        finish()
    }

    ColumnLayout {
        spacing: 8
        AppText {
            text: Strings.t("players.bonusChipsHint")
            textStyle: AppText.Caption
        }
        RowLayout {
            spacing: 8
            AppTextField {
                id: field
                objectName: "bonusField"
                Layout.preferredWidth: 140
                placeholderText: "0"
                figures: true
                inputMethodHints: Qt.ImhDigitsOnly
                onAccepted: editor.save()
            }
            AppButton {
                objectName: "bonusOk"
                size: AppButton.Small
                text: Strings.t("players.ok")
                onClicked: editor.save()
            }
        }
    }
}
