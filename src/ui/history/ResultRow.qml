import QtQuick
import QtQuick.Layouts
import Tablemark

// One player of a finished tournament: name (with the comment under it), place, rebuys,
// add-ons, knockouts, owed, won, balance and the two settle buttons.
RowLayout {
    id: row
    property var result: ({})
    property bool bountyColumn: false
    // Column widths shared with the header.
    readonly property int narrow: 64
    readonly property int money: 110
    signal paymentPressed(string method)

    spacing: 8
    ColumnLayout {
        Layout.fillWidth: true
        Layout.minimumWidth: 120
        spacing: 0
        AppText {
            Layout.fillWidth: true
            text: row.result.name
            elide: Text.ElideRight
            font.weight: Font.DemiBold
        }
        AppText {
            Layout.fillWidth: true
            visible: text.length > 0
            text: row.result.comment
            textStyle: AppText.Caption
            font.italic: true
            elide: Text.ElideRight
        }
    }
    AppText {
        Layout.preferredWidth: row.narrow
        text: row.result.placeText
        font.family: Theme.clockFont
    }
    AppText {
        Layout.preferredWidth: row.narrow
        text: row.result.rebuys
        font.family: Theme.clockFont
    }
    AppText {
        Layout.preferredWidth: row.narrow
        text: row.result.addons
        font.family: Theme.clockFont
    }
    AppText {
        Layout.preferredWidth: row.narrow
        visible: row.bountyColumn
        text: row.result.bounty
        font.family: Theme.clockFont
    }
    AppText {
        Layout.preferredWidth: row.money
        text: row.result.owedText
        color: Theme.red
        font.family: Theme.clockFont
    }
    AppText {
        Layout.preferredWidth: row.money
        text: row.result.wonText
        color: Theme.green
        font.family: Theme.clockFont
    }
    AppText {
        objectName: "balance_" + row.result.name
        Layout.preferredWidth: row.money
        text: row.result.balanceText
        color: row.result.balanceTone >= 0 ? Theme.green : Theme.red
        font.family: Theme.clockFont
    }
    Row {
        Layout.preferredWidth: 84
        spacing: 4
        AppButton {
            objectName: "cash_" + row.result.name
            implicitWidth: 38
            leftPadding: 0
            rightPadding: 0
            variant: AppButton.Secondary
            text: "₴"
            tooltip: Strings.t("history.cash")
            Accessible.name: Strings.t("history.cash") + " " + row.result.name
            Accessible.checkable: true
            Accessible.checked: row.result.method === "cash"
            foreground: row.result.method === "cash" ? Theme.textOnAccent : Theme.textMuted
            background: Rectangle {
                radius: 6
                color: row.result.method === "cash" ? Theme.green : Theme.surface
                border.color: row.result.method === "cash" ? Theme.green : Theme.border
            }
            onClicked: row.paymentPressed("cash")
        }
        AppButton {
            objectName: "card_" + row.result.name
            implicitWidth: 38
            leftPadding: 0
            rightPadding: 0
            variant: AppButton.Secondary
            text: "💳"
            tooltip: Strings.t("history.card")
            Accessible.name: Strings.t("history.card") + " " + row.result.name
            Accessible.checkable: true
            Accessible.checked: row.result.method === "card"
            background: Rectangle {
                radius: 6
                color: row.result.method === "card" ? Theme.blue : Theme.surface
                border.color: row.result.method === "card" ? Theme.blue : Theme.border
            }
            onClicked: row.paymentPressed("card")
        }
    }
}
