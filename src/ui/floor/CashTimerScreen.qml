import QtQuick
import QtQuick.Layouts
import Tablemark

// The cash game clock: players and table limits on top, the session clock and the break cycle in
// the centre, start/pause and reset below.
FocusScope {
    id: screen
    readonly property var cash: CashClock

    // The session's texts follow the clock only while this screen is shown.
    Binding { target: CashClock; property: "active"; value: true }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        Card {
            Layout.fillWidth: true
            implicitHeight: 64
            padding: 18
            RowLayout {
                anchors.fill: parent
                AppText {
                    objectName: "cashCounts"
                    textFormat: Text.StyledText
                    text: Strings.t("players.total") + ": " + screen.cash.playersTotal + " / "
                          + Strings.t("players.remaining") + ": <b>" + screen.cash.playersRemaining + "</b>"
                    textStyle: AppText.Caption
                    font.pixelSize: Theme.bodySize
                }
                Item { Layout.fillWidth: true }
                AppText {
                    objectName: "cashLimits"
                    textFormat: Text.StyledText
                    text: Strings.t("blindStructure.sb") + "/" + Strings.t("blindStructure.bb")
                          + " <b>" + screen.cash.blindsText + "</b>  |  "
                          + Strings.t("cash.minBuyIn") + " <b>" + screen.cash.minBuyInText + "</b>"
                          + (screen.cash.rake > 0 ? "  |  " + Strings.t("cash.rake") + " <b>"
                                                    + screen.cash.rake + "%</b>" : "")
                    textStyle: AppText.Caption
                    font.pixelSize: Theme.bodySize
                }
            }
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Column {
                anchors.centerIn: parent
                spacing: 10

                AppText {
                    objectName: "breakBanner"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: screen.cash.onBreak
                    text: Strings.t("cash.breakNow")
                    textStyle: AppText.Heading
                    color: Theme.amber
                    opacity: screen.cash.running && Theme.oddSecond(screen.cash.sessionText) ? 0.45 : 1.0
                    font.pixelSize: 40
                    font.weight: Font.Black
                    font.letterSpacing: 6
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Strings.t("cash.sessionTime")
                    textStyle: AppText.SmallCaps
                    color: Theme.textFaint
                    font.pixelSize: 14
                }
                AppText {
                    objectName: "sessionClock"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: screen.cash.sessionText
                    textStyle: AppText.Figures
                    font.pixelSize: Math.min(180, screen.width / 5.5)
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: screen.cash.blindsText.replace("/", " / ")
                    textStyle: AppText.Figures
                    color: Theme.accent
                }
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: 14
                    visible: screen.cash.showNextBreak || screen.cash.onBreak
                    spacing: 4
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: screen.cash.onBreak ? Strings.t("timer.breakTime")
                                                  : Strings.t("cash.nextBreakIn")
                        textStyle: AppText.SmallCaps
                        color: screen.cash.onBreak ? Theme.amber : Theme.textFaint
                        font.pixelSize: Theme.labelSize
                    }
                    AppText {
                        objectName: "breakClock"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: screen.cash.breakText
                        textStyle: AppText.Figures
                        color: screen.cash.onBreak ? Theme.amber : Theme.text
                        font.pixelSize: 36
                    }
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 14
            AppButton {
                objectName: "cashStartButton"
                shortcutText: "Space · Ctrl+Space"
                size: AppButton.Large
                variant: screen.cash.running ? AppButton.Secondary : AppButton.Primary
                iconName: screen.cash.running ? "player-pause" : "player-play"
                text: screen.cash.startText
                Layout.preferredWidth: 220
                onClicked: screen.cash.toggleStart()
            }
            AppButton {
                objectName: "cashResetButton"
                variant: AppButton.Ghost
                iconName: "rotate"
                text: Strings.t("timer.reset")
                onClicked: screen.cash.resetNeedsConfirmation() ? resetConfirm.open()
                                                                : screen.cash.reset()
            }
        }
    }

    ConfirmDialog {
        id: resetConfirm
        objectName: "resetConfirm"
        title: Strings.t("floor.confirmResetTitle")
        message: Strings.t("floor.confirmBody").arg(screen.cash.sessionText)
        confirmText: Strings.t("floor.confirmReset")
        onConfirmed: screen.cash.reset()
    }
}
