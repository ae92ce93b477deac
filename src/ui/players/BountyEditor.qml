import QtQuick
import QtQuick.Layouts
import Tablemark

// Corrects a player's knockouts: takes a mistaken one back or sets the count; the bounty pool
// and the player's winnings follow. A click outside closes without saving.
RowEditor {
    id: editor
    property string playerId: ""
    property int current: 0

    onOpened: {
        field.text = String(current)
        field.forceActiveFocus()
        field.selectAll()
    }
    function save(text) {
        if (PlayersScreen.setBountyWins(playerId, text))
            finish()
    }

    ColumnLayout {
        spacing: 8
        AppText {
            text: Strings.t("players.knockoutsHint")
            textStyle: AppText.Caption
        }
        RowLayout {
            spacing: 8
            AppButton {
                objectName: "bountyTakeBack"
                enabled: editor.current > 0
                variant: AppButton.Secondary
                size: AppButton.Small
                text: Strings.t("players.takeBackKnockout")
                onClicked: editor.save(String(editor.current - 1))
            }
            AppTextField {
                id: field
                objectName: "bountyField"
                Layout.preferredWidth: 80
                figures: true
                inputMethodHints: Qt.ImhDigitsOnly
                Accessible.name: Strings.t("players.knockouts")
                onAccepted: editor.save(text)
            }
            AppButton {
                objectName: "bountyOk"
                size: AppButton.Small
                text: Strings.t("players.ok")
                onClicked: editor.save(field.text)
            }
        }
    }
}
