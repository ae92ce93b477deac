import QtQuick
import QtQuick.Layouts
import Tablemark

// The cash floor's one money dialog: seat someone (a newcomer by name, or the one called) with
// a first buy-in, a top-up, a cash-out, a table's rake, or a move to another table. Each is a
// floor action; the dialog closes when it is done and stays open with the notice when refused.
ModalDialog {
    id: dialog
    required property CashFloorModel floor
    enum Kind { Seat, BuyIn, CashOut, Rake, Move }
    property int kind: CashMoneyDialog.BuyIn
    property string playerId: ""
    property string waitId: ""
    property string who: ""
    property int table: 0
    property var tableChoices: []

    function openFor(kindWanted, args) {
        kind = kindWanted
        playerId = args.playerId || ""
        waitId = args.waitId || ""
        who = args.who || ""
        table = args.table || 0
        nameField.text = ""
        amountField.text = kind === CashMoneyDialog.Rake ? floor.rakeOf(table) : ""
        byCard.checked = false
        const choices = []
        const numbers = floor.openTableNumbers
        for (let i = 0; i < numbers.length; ++i) {
            if (numbers[i] !== table)
                choices.push({ "value": numbers[i], "text": Strings.t("cashFloor.toTable") + " " + numbers[i] })
        }
        tableChoices = choices
        tableList.currentIndex = tableChoices.length > 0 ? 0 : -1
        open()
        if (kind === CashMoneyDialog.Seat && waitId.length === 0)
            nameField.forceActiveFocus()
        else if (kind !== CashMoneyDialog.Move)
            amountField.forceActiveFocus()
    }
    function act(done) {
        if (done)
            close()
    }

    title: kind === CashMoneyDialog.Seat ? Strings.t("cashFloor.seatTitle").arg(table)
         : kind === CashMoneyDialog.BuyIn ? Strings.t("cashFloor.buyInTitle").arg(who)
         : kind === CashMoneyDialog.CashOut ? Strings.t("cashFloor.cashOutTitle").arg(who)
         : kind === CashMoneyDialog.Rake ? Strings.t("cashFloor.rakeTitle").arg(table)
         : Strings.t("cashFloor.moveTitle").arg(who)
    width: 440
    defaultButton: doneButton

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 14

        AppText {
            objectName: "cashDialogWho"
            Layout.fillWidth: true
            visible: dialog.kind === CashMoneyDialog.Seat && dialog.waitId.length > 0
            text: dialog.who
            textStyle: AppText.Title
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        AppTextField {
            id: nameField
            objectName: "cashSeatName"
            Layout.fillWidth: true
            visible: dialog.kind === CashMoneyDialog.Seat && dialog.waitId.length === 0
            placeholderText: Strings.t("cashFloor.seatName")
            Accessible.name: Strings.t("cashFloor.seatName")
            maximumLength: 60
            onAccepted: amountField.forceActiveFocus()
        }
        AppTextField {
            id: amountField
            objectName: "cashAmount"
            Layout.fillWidth: true
            visible: dialog.kind !== CashMoneyDialog.Move
            figures: true
            inputMethodHints: Qt.ImhDigitsOnly
            placeholderText: dialog.kind === CashMoneyDialog.Seat ? Strings.t("cashFloor.firstBuyIn")
                                                                 : Strings.t("cashFloor.amount")
            Accessible.name: placeholderText
            onAccepted: doneButton.clicked()
        }
        AppText {
            Layout.fillWidth: true
            visible: dialog.kind === CashMoneyDialog.CashOut || dialog.kind === CashMoneyDialog.Rake
            text: dialog.kind === CashMoneyDialog.CashOut ? Strings.t("cashFloor.cashOutHint")
                                                          : Strings.t("cashFloor.rakeHint")
            textStyle: AppText.Caption
            wrapMode: Text.Wrap
        }
        AppCheckBox {
            id: byCard
            objectName: "cashByCard"
            visible: dialog.kind === CashMoneyDialog.Seat || dialog.kind === CashMoneyDialog.BuyIn
            text: Strings.t("cashFloor.byCard")
        }
        SelectField {
            id: tableList
            objectName: "cashMoveTable"
            Layout.fillWidth: true
            visible: dialog.kind === CashMoneyDialog.Move
            label: Strings.t("cashFloor.toTable")
            model: dialog.tableChoices
            textRole: "text"
            valueRole: "value"
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            AppButton {
                objectName: "cashDialogCancel"
                variant: AppButton.Secondary
                text: Strings.t("cashFloor.cancel")
                onClicked: dialog.close()
            }
            AppButton {
                id: doneButton
                objectName: "cashDialogDone"
                enabled: dialog.kind !== CashMoneyDialog.Move || tableList.currentIndex >= 0
                text: Strings.t("cashFloor.confirm")
                onClicked: {
                    const f = dialog.floor
                    switch (dialog.kind) {
                    case CashMoneyDialog.Seat:
                        dialog.act(f.seat(dialog.waitId, nameField.text, dialog.table,
                                          amountField.text, byCard.checked))
                        break
                    case CashMoneyDialog.BuyIn:
                        dialog.act(f.buyIn(dialog.playerId, amountField.text, byCard.checked))
                        break
                    case CashMoneyDialog.CashOut:
                        dialog.act(f.cashOut(dialog.playerId, amountField.text))
                        break
                    case CashMoneyDialog.Rake:
                        dialog.act(f.setRake(dialog.table, amountField.text))
                        break
                    default:
                        dialog.act(f.move(dialog.playerId,
                                          dialog.tableChoices[tableList.currentIndex].value))
                    }
                }
            }
        }
    }
}
