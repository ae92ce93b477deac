import QtQuick
import QtQuick.Layouts
import Tablemark

// Adds a group of players named by number. The count (1 to 100) is kept by the screen.
ModalDialog {
    id: dialog
    defaultButton: bulkAcceptButton
    property int count: 5

    title: Strings.t("players.bulkDialogTitle")
    width: 460
    onOpened: {
        field.text = String(count)
        field.selectAll()
        field.forceActiveFocus()
    }
    function typedCount() {
        return PlayersScreen.bulkCountFor(field.text)
    }
    function add() {
        count = typedCount()
        PlayersScreen.bulkAdd(count)
        close()
    }

    ColumnLayout {
        x: 24
        width: dialog.width - 48
        spacing: 14
        AppText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: Strings.t("players.bulkDialogHint")
            color: Theme.textMuted
        }
        AppText {
            text: Strings.t("players.playerCount")
            textStyle: AppText.Label
        }
        AppTextField {
            id: field
            objectName: "bulkCount"
            Layout.fillWidth: true
            figures: true
            // Any text is taken: what is not a number, or below 1, adds one player.
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: 3
            Accessible.name: Strings.t("players.playerCount")
            onAccepted: dialog.add()
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.bottomMargin: 20
            spacing: 10
            AppButton {
                variant: AppButton.Secondary
                text: Strings.t("common.cancel")
                onClicked: dialog.close()
            }
            AppButton {
                id: bulkAcceptButton
                objectName: "bulkAccept"
                text: Strings.t("players.addN") + " " + dialog.typedCount()
                onClicked: dialog.add()
            }
        }
    }
}
