import QtQuick
import QtQuick.Layouts
import Tablemark

// The tournament clock: status and quick add, the level card with the countdown, and the controls.
FocusScope {
    id: screen
    readonly property var timer: App.timer
    readonly property color toneColor: timer.countdownTone === "alarm" ? Theme.red
                                     : timer.countdownTone === "warning" ? Theme.amber : Theme.text

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        // Top bar
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            StatusPill { running: screen.timer.running }
            QuickAdd {
                id: quickAdd
                onClosed: screen.forceActiveFocus()
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "icmButton"
                visible: screen.timer.showIcm
                variant: "secondary"
                text: "ICM"
                tooltip: "ICM Калькулятор"
                onClicked: icmDialog.open()
            }
        }

        // Level card
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                anchors.centerIn: parent
                visible: !screen.timer.hasLevel
                spacing: 16
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "◷"
                    color: Theme.textFaint
                    font.pixelSize: 64
                }
                Text {
                    objectName: "noLevels"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: App.strings.t("timer.noLevels")
                    color: Theme.textMuted
                    font.family: Theme.textFont
                    font.pixelSize: 20
                }
            }

            ColumnLayout {
                anchors.fill: parent
                visible: screen.timer.hasLevel
                spacing: 6

                LevelHeading {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                }

                Text {
                    objectName: "countdown"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                    text: screen.timer.countdownText
                    color: screen.toneColor
                    font.family: Theme.clockFont
                    font.pixelSize: Math.min(200, screen.width / 5)
                    font.weight: Font.Bold
                    // Pulses with the seconds, so the window still repaints once a second.
                    opacity: screen.timer.countdownTone === "alarm" && screen.timer.running
                             && Theme.oddSecond(text) ? 0.45 : 1.0
                }
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 120
                    height: 4
                    radius: 2
                    color: screen.timer.countdownTone === "normal" ? Theme.accent : screen.toneColor
                }

                Row {
                    objectName: "nextRow"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 18
                    visible: screen.timer.hasNext
                    spacing: 10
                    Text {
                        text: App.strings.t("timer.nextBlinds").toUpperCase()
                        color: Theme.textFaint
                        font.family: Theme.textFont
                        font.pixelSize: 13
                        font.letterSpacing: 1.5
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        objectName: "nextText"
                        text: screen.timer.nextText
                        color: screen.timer.nextType === "break" ? Theme.amber
                             : screen.timer.nextType === "registration_close" ? Theme.blue : Theme.text
                        font.family: Theme.textFont
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                Item { Layout.fillHeight: true }

                Text {
                    objectName: "elapsed"
                    Layout.alignment: Qt.AlignHCenter
                    text: App.strings.t("timer.elapsed") + ": " + screen.timer.elapsedText
                    color: Theme.textMuted
                    font.family: Theme.textFont
                    font.pixelSize: 14
                }
            }
        }

        // Controls
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: screen.timer.hasLevel
            spacing: 14
            AppButton {
                objectName: "prevButton"
                variant: "secondary"; size: "icon"
                Icon {
                    anchors.centerIn: parent
                    name: "prev"
                    size: 18
                    color: Theme.text
                }
                tooltip: App.strings.t("timer.prevLevel")
                enabled: screen.timer.canPrev
                onClicked: screen.timer.previous()
            }
            AppButton {
                objectName: "startButton"
                size: "lg"
                variant: screen.timer.running ? "secondary" : "primary"
                text: (screen.timer.running ? "❚❚  " : "▶  ")
                      + App.strings.t(screen.timer.running ? "timer.pause" : "timer.start")
                Layout.preferredWidth: 220
                onClicked: screen.timer.toggleStart()
            }
            AppButton {
                objectName: "nextButton"
                variant: "secondary"; size: "icon"
                Icon {
                    anchors.centerIn: parent
                    name: "next"
                    size: 18
                    color: Theme.text
                }
                tooltip: App.strings.t("timer.nextLevel")
                enabled: screen.timer.canNext
                onClicked: screen.timer.next()
            }
            Rectangle { width: 1; height: 32; color: Theme.border }
            AppButton {
                objectName: "resetButton"
                variant: "ghost"; size: "icon"
                text: "↺"
                tooltip: App.strings.t("timer.reset")
                onClicked: screen.timer.reset()
            }
        }
    }

    IcmDialog { id: icmDialog }
}
