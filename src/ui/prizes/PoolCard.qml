import QtQuick
import QtQuick.Layouts
import Tablemark

// How the prize pool is made up: the gross pool, what goes to the club and the bounties, what
// is left to pay out, and the guarantee.
Card {
    id: card
    objectName: "poolCard"
    implicitHeight: lines.implicitHeight + 2 * padding
    padding: 22

    // A thin rule over the lines that sum up.
    component Rule: Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        implicitHeight: 1
        color: Theme.border
    }

    ColumnLayout {
        id: lines
        width: parent.width
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            AppText {
                Layout.fillWidth: true
                text: Strings.t("prizes.totalPrizePool")
                textStyle: AppText.SmallCaps
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "grossPool"
                text: PrizesScreen.grossPool
                color: Theme.gold
                font.family: Theme.clockFont
                font.pixelSize: 34
                font.weight: Font.Bold
            }
        }
        SummaryLine {
            Layout.fillWidth: true
            label: Strings.t("prizes.players")
            value: PrizesScreen.entries
        }
        SummaryLine {
            Layout.fillWidth: true
            label: Strings.t("prizes.totalRebuys")
            value: PrizesScreen.rebuys
        }
        SummaryLine {
            Layout.fillWidth: true
            label: Strings.t("prizes.totalAddons")
            value: PrizesScreen.addons
        }
        SummaryLine {
            objectName: "clubFeeLine"
            Layout.fillWidth: true
            visible: PrizesScreen.hasClubFee
            label: Strings.t("prizes.clubFee")
                   + (PrizesScreen.clubPercent > 0 ? " (" + PrizesScreen.clubPercent + "%)" : "")
            value: PrizesScreen.clubFee
            valueColor: Theme.red
        }
        SummaryLine {
            objectName: "netPoolLine"
            Layout.fillWidth: true
            visible: PrizesScreen.hasClubFee
            label: Strings.t("prizes.netPool")
            value: PrizesScreen.netPool
        }
        SummaryLine {
            objectName: "bountyPoolLine"
            Layout.fillWidth: true
            visible: PrizesScreen.bountyEnabled
            label: Strings.t("prizes.bountyPool")
            labelColor: Theme.amber
            value: PrizesScreen.bountyPool
            valueColor: Theme.amber
        }
        SummaryLine {
            objectName: "mainPoolLine"
            Layout.fillWidth: true
            visible: PrizesScreen.bountyEnabled
            label: Strings.t("prizes.mainPool")
            value: PrizesScreen.mainPool
        }
        Rule {
            visible: prizePoolLine.visible
        }
        SummaryLine {
            id: prizePoolLine
            objectName: "prizePoolLine"
            Layout.fillWidth: true
            visible: PrizesScreen.hasClubFee || PrizesScreen.bountyEnabled || PrizesScreen.hasOverlay
            label: Strings.t("prizes.prizePool")
            value: PrizesScreen.prizeFund
            valueColor: Theme.gold
        }
        Rule {
            visible: guaranteeLine.visible
        }
        RowLayout {
            id: guaranteeLine
            objectName: "guaranteeLine"
            Layout.fillWidth: true
            visible: PrizesScreen.hasGuarantee
            spacing: 10
            AppText {
                Layout.fillWidth: true
                text: Strings.t("prizes.guarantee") + ": " + PrizesScreen.guarantee
                font.weight: Font.DemiBold
            }
            Badge {
                objectName: "guaranteePill"
                text: PrizesScreen.hasOverlay
                      ? Strings.t("prizes.overlay") + ": " + PrizesScreen.overlay
                      : Strings.t("prizes.guaranteeMet")
                tone: PrizesScreen.hasOverlay ? Theme.gold : Theme.green
            }
        }
    }
}
