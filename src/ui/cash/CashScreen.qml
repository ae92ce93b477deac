pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The cash floor tab: the night's tables by game and stakes with who sits where and what each
// brought, a table opened in one line, the waiting lists, and the night's drawer with the
// button that ends the night and keeps its record.
FocusScope {
    id: page
    objectName: "cashScreen"
    focus: true
    readonly property CashFloorModel floor: Backends.cashFloor(page)

    function askMoney(kind, args) {
        moneyDialog.openFor(kind, args)
    }

    CashMoneyDialog {
        id: moneyDialog
        objectName: "cashMoneyDialog"
        floor: page.floor
    }
    ConfirmDialog {
        id: endConfirm
        objectName: "endNightConfirm"
        title: Strings.t("cashFloor.endConfirmTitle")
        message: Strings.t("cashFloor.endConfirmText")
        confirmText: Strings.t("cashFloor.endNight")
        onConfirmed: page.floor.endNight()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 16

        // The tables.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AppText {
                    text: Strings.t("cashFloor.tables")
                    textStyle: AppText.Heading
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                AppText {
                    objectName: "cashSummary"
                    Layout.fillWidth: true
                    text: page.floor.summary
                    textStyle: AppText.Label
                    color: Theme.textMuted
                    elide: Text.ElideRight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                AppText {
                    visible: page.floor.timeChargeText.length > 0
                    text: Strings.t("cashFloor.timeCharge") + ": " + page.floor.timeChargeText
                    textStyle: AppText.Label
                }
            }

            // Opening a table: its number, game, stakes and seats in one line.
            Card {
                Layout.fillWidth: true
                padding: 12
                implicitHeight: openRow.implicitHeight + 2 * padding
                RowLayout {
                    id: openRow
                    width: parent.width
                    spacing: 8
                    component Captioned: ColumnLayout {
                        property alias caption: captionText.text
                        spacing: 4
                        AppText {
                            id: captionText
                            textStyle: AppText.Caption
                        }
                    }
                    // A layout fills by default when a child does: these two keep their width.
                    Captioned {
                        Layout.fillWidth: false
                        Layout.preferredWidth: 80
                        caption: Strings.t("cashFloor.tableNumber")
                        AppTextField {
                            id: numberField
                            objectName: "openTableNumber"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 40
                            figures: true
                            text: page.floor.nextTableNumber
                            Accessible.name: Strings.t("cashFloor.tableNumber")
                            inputMethodHints: Qt.ImhDigitsOnly
                        }
                    }
                    Captioned {
                        Layout.fillWidth: true
                        caption: Strings.t("cashFloor.game")
                        AppTextField {
                            id: gameField
                            objectName: "openTableGame"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 40
                            text: "NLH"
                            Accessible.name: Strings.t("cashFloor.game")
                            maximumLength: 20
                        }
                    }
                    Captioned {
                        Layout.fillWidth: false
                        Layout.preferredWidth: 100
                        caption: Strings.t("cashFloor.stakes")
                        AppTextField {
                            id: stakesField
                            objectName: "openTableStakes"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 40
                            text: "1/2"
                            Accessible.name: Strings.t("cashFloor.stakes")
                            maximumLength: 20
                            onAccepted: openButton.clicked()
                        }
                    }
                    SelectField {
                        id: seatsField
                        objectName: "openTableSeats"
                        Layout.preferredWidth: 90
                        Layout.alignment: Qt.AlignBottom
                        label: Strings.t("cashFloor.seats")
                        model: [2, 3, 4, 5, 6, 7, 8, 9, 10]
                        currentIndex: 7
                    }
                    AppButton {
                        id: openButton
                        objectName: "openTable"
                        Layout.alignment: Qt.AlignBottom
                        iconName: "plus"
                        text: Strings.t("cashFloor.open")
                        onClicked: {
                            if (page.floor.openTable(parseInt(numberField.text) || 0, gameField.text,
                                                     stakesField.text, seatsField.currentIndex + 2))
                                numberField.text = Qt.binding(() => page.floor.nextTableNumber)
                        }
                    }
                }
            }

            AppText {
                objectName: "noCashTables"
                Layout.fillWidth: true
                visible: page.floor.tables.length === 0
                text: Strings.t("cashFloor.noTables")
                textStyle: AppText.Caption
                wrapMode: Text.Wrap
            }
            ScrollView {
                id: tablesView
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: availableWidth
                ColumnLayout {
                    width: tablesView.availableWidth
                    spacing: 10
                    // By position, so a change at a table updates its card in place and the
                    // keyboard stays where it was.
                    Repeater {
                        model: page.floor.tables.length
                        delegate: CashTableCard {
                            required property int index
                            objectName: "cashTable_" + table.number
                            Layout.fillWidth: true
                            table: page.floor.tables[index]
                            floor: page.floor
                            onMoneyAsked: (kind, args) => page.askMoney(kind, args)
                        }
                    }
                }
            }
        }

        // The waiting lists and the drawer.
        ColumnLayout {
            Layout.preferredWidth: 420
            Layout.maximumWidth: 420
            Layout.fillHeight: true
            spacing: 12

            ScrollView {
                id: sideView
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: availableWidth
                ColumnLayout {
                    width: sideView.availableWidth
                    spacing: 12
                    WaitingListCard {
                        objectName: "waitingCard"
                        Layout.fillWidth: true
                        floor: page.floor
                        onSeatAsked: (waitId, who, table) => page.askMoney(CashMoneyDialog.Seat,
                            { "waitId": waitId, "who": who, "table": table })
                    }
                    Card {
                        objectName: "drawerCard"
                        Layout.fillWidth: true
                        padding: 14
                        implicitHeight: drawerColumn.implicitHeight + 2 * padding
                        ColumnLayout {
                            id: drawerColumn
                            width: parent.width
                            spacing: 6
                            CardHeader {
                                Layout.fillWidth: true
                                title: Strings.t("cashFloor.drawerTitle")
                            }
                            Repeater {
                                model: page.floor.drawerLines
                                delegate: MoneyLineRow {}
                            }
                            AppButton {
                                objectName: "endNight"
                                Layout.fillWidth: true
                                Layout.topMargin: 8
                                variant: AppButton.Danger
                                enabled: page.floor.nightStarted && !page.floor.ending
                                text: page.floor.ending ? Strings.t("cashFloor.ending")
                                                        : Strings.t("cashFloor.endNight")
                                onClicked: endConfirm.open()
                            }
                        }
                    }
                }
            }
        }
    }
}
