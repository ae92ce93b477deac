pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// One open cash table: its number, game and stakes, how full it is and how many wait for its
// game, the floor's buttons for the table, and each seated player with the time seated, what
// they brought and the time charge, with their top-up, cash-out and move.
Card {
    id: card
    required property var table
    required property CashFloorModel floor
    signal moneyAsked(int kind, var args)
    padding: 14
    implicitHeight: column.implicitHeight + 2 * padding
    Accessible.role: Accessible.Grouping
    Accessible.name: table.title

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppText {
                Layout.fillWidth: true
                text: card.table.title
                textStyle: AppText.Title
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Badge {
                text: card.table.countText
                tone: card.table.full ? Theme.amber : Theme.green
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            AppButton {
                objectName: "callNext_" + card.table.number
                size: AppButton.Small
                iconName: "volume"
                enabled: card.table.waiting > 0 && !card.table.full
                text: Strings.t("cashFloor.callNext") + (card.table.waiting > 0 ? " · " + card.table.waiting : "")
                onClicked: card.floor.callNext(card.table.number)
            }
            AppButton {
                objectName: "seatAt_" + card.table.number
                size: AppButton.Small
                variant: AppButton.Secondary
                iconName: "plus"
                enabled: !card.table.full
                text: Strings.t("cashFloor.seatPlayer")
                onClicked: card.moneyAsked(CashMoneyDialog.Seat, { "table": card.table.number })
            }
            AppButton {
                objectName: "rake_" + card.table.number
                size: AppButton.Small
                variant: AppButton.Secondary
                text: Strings.t("cashFloor.rake") + (card.table.rakeText.length > 0 ? " · " + card.table.rakeText : "")
                onClicked: card.moneyAsked(CashMoneyDialog.Rake, { "table": card.table.number })
            }
            AppButton {
                objectName: "closeTable_" + card.table.number
                size: AppButton.Small
                variant: AppButton.Ghost
                enabled: card.table.players.length === 0
                text: Strings.t("cashFloor.close")
                onClicked: card.floor.closeTable(card.table.number)
            }
        }
        AppText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: card.table.players.length === 0 ? Strings.t("cashFloor.emptyTable")
                                                  : Strings.t("cashFloor.summaryHint")
            textStyle: AppText.Caption
        }
        Repeater {
            model: card.table.players.length
            delegate: Rectangle {
                id: row
                required property int index
                readonly property var modelData: card.table.players[index]
                Layout.fillWidth: true
                implicitHeight: rowLine.implicitHeight + 12
                radius: Theme.radiusSmall
                color: Theme.background
                Accessible.role: Accessible.Row
                // Read again each minute: how long the player has sat.
                readonly property string sitting: card.floor.minute >= 0 ? card.floor.sittingText(modelData.id) : ""
                Accessible.name: modelData.name + ", " + sitting

                RowLayout {
                    id: rowLine
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 6
                    spacing: 8
                    AppText {
                        text: row.modelData.seat
                        color: Theme.textMuted
                        font.family: Theme.clockFont
                        Layout.preferredWidth: 20
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    AppText {
                        text: row.sitting
                        textStyle: AppText.Label
                        font.family: Theme.clockFont
                    }
                    AppButton {
                        objectName: "topUp_" + row.modelData.name
                        size: AppButton.Small
                        variant: AppButton.Secondary
                        text: Strings.t("cashFloor.topUp")
                        onClicked: card.moneyAsked(CashMoneyDialog.BuyIn,
                                                   { "playerId": row.modelData.id, "who": row.modelData.name })
                    }
                    AppButton {
                        objectName: "cashOut_" + row.modelData.name
                        size: AppButton.Small
                        variant: AppButton.Secondary
                        text: Strings.t("cashFloor.cashOutButton")
                        onClicked: card.moneyAsked(CashMoneyDialog.CashOut,
                                                   { "playerId": row.modelData.id, "who": row.modelData.name })
                    }
                    AppButton {
                        objectName: "move_" + row.modelData.name
                        size: AppButton.Small
                        variant: AppButton.Ghost
                        enabled: card.floor.openTableNumbers.length > 1
                        text: Strings.t("cashFloor.moveButton")
                        onClicked: card.moneyAsked(CashMoneyDialog.Move,
                                                   { "playerId": row.modelData.id, "who": row.modelData.name,
                                                     "table": card.table.number })
                    }
                }
            }
        }
    }
}
