import QtQuick
import QtQuick.Layouts
import Tablemark

// What can be done at one seat: mark or take away the dealer button; for a seated player,
// confirm the move waiting for them or move them to a free seat of the room; for a free seat,
// bring a seated player to it. Each is a floor action and closes the dialog.
ModalDialog {
    id: dialog
    required property SeatingScreenModel screen
    property int tableNumber: 0
    property int seat: 0
    property string playerId: ""
    property string playerName: ""
    property bool isButton: false
    property bool movingOut: false
    // Taken when the dialog opens: where a player may go, or who may come.
    property var choices: []

    function openAt(table, seatData, name) {
        tableNumber = table
        tableName.text = name
        seat = seatData.seat
        playerId = seatData.playerId
        playerName = seatData.name
        isButton = seatData.isButton
        movingOut = seatData.movingOut
        choices = playerId.length > 0 ? screen.freeSeats() : screen.seatedPlayers()
        choiceList.currentIndex = choices.length > 0 ? 0 : -1
        open()
    }
    function act(done) {
        if (done)
            close()
    }

    title: Strings.t("seating.seatName").arg(tableNumber).arg(seat)
    width: 480
    defaultButton: playerId.length > 0 && movingOut ? confirmButton : moveButton

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 16

        AppText {
            objectName: "seatDialogWho"
            Layout.fillWidth: true
            text: dialog.playerId.length > 0 ? dialog.playerName : Strings.t("seating.free")
            textStyle: AppText.Title
            elide: Text.ElideRight
        }
        AppButton {
            id: confirmButton
            objectName: "seatConfirmMove"
            visible: dialog.movingOut && !dialog.screen.finalTablePending
            Layout.fillWidth: true
            iconName: "check"
            text: Strings.t("floorActions.confirmMove")
            onClicked: dialog.act(dialog.screen.confirmMove(dialog.playerId))
        }
        AppButton {
            objectName: "seatButtonMark"
            Layout.fillWidth: true
            variant: AppButton.Secondary
            text: dialog.isButton ? Strings.t("seating.clearButton") : Strings.t("seating.buttonHere")
            onClicked: dialog.act(dialog.screen.setButton(dialog.tableNumber,
                                                          dialog.isButton ? 0 : dialog.seat))
        }
        SelectField {
            id: choiceList
            objectName: "seatChoice"
            Layout.fillWidth: true
            visible: dialog.choices.length > 0
            label: dialog.playerId.length > 0 ? Strings.t("seating.moveTo")
                                               : Strings.t("seating.bringHere")
            model: dialog.choices
            textRole: "text"
        }
        AppText {
            Layout.fillWidth: true
            visible: dialog.choices.length === 0
            text: dialog.playerId.length > 0 ? Strings.t("seating.noFreeSeat")
                                              : Strings.t("seating.nobodyToBring")
            textStyle: AppText.Caption
            wrapMode: Text.Wrap
        }
        // The table's own name, for the club's tables that have one.
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppTextField {
                id: tableName
                objectName: "tableNameField"
                Layout.fillWidth: true
                placeholderText: Strings.t("seating.tableName")
                Accessible.name: Strings.t("seating.tableName")
                maximumLength: 30
                onAccepted: nameButton.clicked()
            }
            AppButton {
                id: nameButton
                objectName: "nameTable"
                variant: AppButton.Secondary
                text: Strings.t("seating.rename")
                onClicked: dialog.act(dialog.screen.nameTable(dialog.tableNumber, tableName.text))
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            AppButton {
                objectName: "seatCancel"
                variant: AppButton.Secondary
                text: Strings.t("common.cancel")
                onClicked: dialog.close()
            }
            AppButton {
                id: moveButton
                objectName: "seatMove"
                enabled: choiceList.currentIndex >= 0 && dialog.choices.length > 0
                text: dialog.playerId.length > 0 ? Strings.t("seating.move")
                                                  : Strings.t("seating.seatHere")
                onClicked: {
                    const choice = dialog.choices[choiceList.currentIndex]
                    if (dialog.playerId.length > 0)
                        dialog.act(dialog.screen.movePlayer(dialog.playerId, choice.table, choice.seat))
                    else
                        dialog.act(dialog.screen.movePlayer(choice.playerId, dialog.tableNumber,
                                                            dialog.seat))
                }
            }
        }
    }
}
