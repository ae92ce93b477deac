import QtQuick
import QtQuick.Layouts
import Tablemark

// The cash game clock: players and table limits on top, the session clock and the break cycle in
// the centre, start/pause and reset below.
FocusScope {
    id: screen
    readonly property var cash: App.cash

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        Card {
            Layout.fillWidth: true
            implicitHeight: 64
            padding: 18
            RowLayout {
                anchors.fill: parent
                Text {
                    objectName: "cashCounts"
                    textFormat: Text.StyledText
                    text: App.strings.t("players.total") + ": " + screen.cash.playersTotal + " / "
                          + App.strings.t("players.remaining") + ": <b>" + screen.cash.playersRemaining + "</b>"
                    color: Theme.textMuted
                    font.family: Theme.textFont
                    font.pixelSize: 15
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "cashLimits"
                    textFormat: Text.StyledText
                    text: App.strings.t("blindStructure.sb") + "/" + App.strings.t("blindStructure.bb")
                          + " <b>" + screen.cash.blindsText + "</b>  |  "
                          + App.strings.t("cash.minBuyIn") + " <b>" + screen.cash.minBuyInText + "</b>"
                          + (screen.cash.rake > 0 ? "  |  " + App.strings.t("cash.rake") + " <b>"
                                                    + screen.cash.rake + "%</b>" : "")
                    color: Theme.textMuted
                    font.family: Theme.textFont
                    font.pixelSize: 15
                }
            }
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Column {
                anchors.centerIn: parent
                spacing: 10

                Text {
                    objectName: "breakBanner"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: screen.cash.onBreak
                    text: App.strings.t("cash.breakNow")
                    color: Theme.amber
                    opacity: screen.cash.running && Theme.oddSecond(screen.cash.sessionText) ? 0.45 : 1.0
                    font.family: Theme.textFont
                    font.pixelSize: 40
                    font.weight: Font.Black
                    font.letterSpacing: 6
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: App.strings.t("cash.sessionTime").toUpperCase()
                    color: Theme.textFaint
                    font.family: Theme.textFont
                    font.pixelSize: 14
                    font.letterSpacing: 2
                }
                Text {
                    objectName: "sessionClock"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: screen.cash.sessionText
                    color: Theme.text
                    font.family: Theme.clockFont
                    font.pixelSize: Math.min(180, screen.width / 5.5)
                    font.weight: Font.Bold
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: screen.cash.blindsText.replace("/", " / ")
                    color: Theme.accent
                    font.family: Theme.clockFont
                    font.pixelSize: 40
                    font.weight: Font.Bold
                }
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: 14
                    visible: screen.cash.showNextBreak || screen.cash.onBreak
                    spacing: 4
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: App.strings.t(screen.cash.onBreak ? "timer.breakTime" : "cash.nextBreakIn").toUpperCase()
                        color: screen.cash.onBreak ? Theme.amber : Theme.textFaint
                        font.family: Theme.textFont
                        font.pixelSize: 13
                        font.letterSpacing: 2
                    }
                    Text {
                        objectName: "breakClock"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: screen.cash.breakText
                        color: screen.cash.onBreak ? Theme.amber : Theme.text
                        font.family: Theme.clockFont
                        font.pixelSize: 36
                        font.weight: Font.DemiBold
                    }
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 14
            AppButton {
                objectName: "cashStartButton"
                size: "lg"
                variant: screen.cash.running ? "secondary" : "primary"
                text: (screen.cash.running ? "❚❚  " : "▶  ")
                      + App.strings.t(screen.cash.running ? "timer.pause" : "timer.start")
                Layout.preferredWidth: 220
                onClicked: screen.cash.toggleStart()
            }
            AppButton {
                objectName: "cashResetButton"
                variant: "ghost"
                text: "↺  " + App.strings.t("timer.reset")
                onClicked: screen.cash.reset()
            }
        }
    }
}
