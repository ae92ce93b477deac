pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The deal the players left made: its method, save and unit, each player's amount, and calling
// it off (asked first; undone like any action).
Card {
    id: card
    objectName: "dealCard"
    implicitHeight: content.implicitHeight + 2 * padding
    padding: 22
    signal cancelRequested()

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 8

        AppText {
            Layout.fillWidth: true
            text: Strings.t("deal.made")
            textStyle: AppText.SmallCaps
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        AppText {
            objectName: "dealSummary"
            Layout.fillWidth: true
            text: PrizesScreen.dealSummary
            color: Theme.gold
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Repeater {
            model: PrizesScreen.dealLines
            delegate: RowLayout {
                id: line
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.leftMargin: 14
                spacing: 12
                AppText {
                    Layout.fillWidth: true
                    text: line.modelData.name
                    elide: Text.ElideRight
                }
                AppText {
                    text: line.modelData.stack
                    textStyle: AppText.Figures
                    font.pixelSize: Theme.labelSize
                    color: Theme.textMuted
                }
                AppText {
                    objectName: "dealAmount" + line.index
                    Layout.preferredWidth: 140
                    horizontalAlignment: Text.AlignRight
                    text: line.modelData.amount
                    textStyle: AppText.Figures
                    font.pixelSize: Theme.bodySize
                    font.weight: Font.DemiBold
                    color: Theme.accent
                    Accessible.role: Accessible.StaticText
                    Accessible.name: line.modelData.name + " " + text
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "cancelDealButton"
                variant: AppButton.Secondary
                iconName: "x"
                text: Strings.t("floorActions.cancelDeal")
                onClicked: card.cancelRequested()
            }
        }
    }
}
