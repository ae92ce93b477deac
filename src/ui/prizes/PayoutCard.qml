pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The payouts: how many places are paid, each place's share and amount, what is left of the
// main pool, and finalising.
Card {
    id: card
    objectName: "payoutCard"
    implicitHeight: content.implicitHeight + 2 * padding
    padding: 22
    signal dealRequested()

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            AppText {
                Layout.fillWidth: true
                text: Strings.t("prizes.payoutStructure")
                textStyle: AppText.SmallCaps
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Badge {
                objectName: "finalizedPill"
                visible: PrizesScreen.finalized
                iconName: "check"
                text: Strings.t("prizes.finalized")
                tone: Theme.green
            }
            SelectField {
                id: placesBox
                objectName: "placesBox"
                Layout.preferredWidth: 190
                showLabel: false
                label: Strings.t("prizes.places")
                enabled: !PrizesScreen.finalized
                textRole: "text"
                valueRole: "value"
                model: PrizesScreen.placeChoices
                currentIndex: PrizesScreen.placesIndex
                onActivated: (index) => {
                    PrizesScreen.choosePlaces(index)
                    currentIndex = Qt.binding(() => PrizesScreen.placesIndex)
                }
            }
        }

        PayoutColumns {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.leftMargin: 14
            place: Strings.t("prizes.place")
            percent: Strings.t("prizes.percent")
            suggested: Strings.t("prizes.suggestedAmount")
            finalHead: Strings.t("prizes.finalAmount")
            tone: Theme.textMuted
            heads: true
        }

        Repeater {
            // A count, so a change of the pool updates the rows instead of rebuilding them.
            model: PrizesScreen.rows.length
            delegate: PayoutRow {
                Layout.fillWidth: true
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.border
        }
        RowLayout {
            objectName: "payoutFooter"
            Layout.fillWidth: true
            spacing: 8
            AppText {
                Layout.fillWidth: true
                text: Strings.t("prizes.prizePool") + ": " + PrizesScreen.prizeFund
                color: Theme.textMuted
            }
            AppText {
                objectName: "workingSum"
                text: PrizesScreen.workingSum
                font.family: Theme.clockFont
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "remainder"
                visible: PrizesScreen.remainder !== 0
                text: "(" + Strings.t("prizes.remainder") + ": " + PrizesScreen.remainderText + ")"
                color: PrizesScreen.remainder < 0 ? Theme.red : Theme.gold
                font.family: Theme.clockFont
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            AppButton {
                objectName: "dealButton"
                visible: PrizesScreen.canOfferDeal
                variant: AppButton.Secondary
                iconName: "calculator"
                text: Strings.t("deal.open")
                onClicked: card.dealRequested()
            }
            Item {
                Layout.fillWidth: true
            }
            AppButton {
                objectName: "finalizeButton"
                visible: !PrizesScreen.finalized
                iconName: "check"
                text: Strings.t("prizes.finalize")
                onClicked: PrizesScreen.finalize()
            }
            AppButton {
                objectName: "editPayoutsButton"
                visible: PrizesScreen.finalized && !PrizesScreen.hasDeal
                variant: AppButton.Secondary
                text: Strings.t("prizes.editPayouts")
                onClicked: PrizesScreen.editPayouts()
            }
        }
    }
}
