import QtQuick
import QtQuick.Layouts
import Tablemark

// The tournament clock: status and quick add, the level card with the countdown, and the controls.
FocusScope {
    id: screen
    readonly property color toneColor: Clock.countdownTone === Kinds.Alarm ? Theme.red
                                     : Clock.countdownTone === Kinds.Warning ? Theme.amber
                                     : Theme.text

    // The timer's texts follow the clock only while this screen is shown.
    Binding { target: Clock; property: "active"; value: true }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        // Top bar
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            StatusPill {
                running: Clock.running
                secondsText: Clock.elapsedText
            }
            QuickAdd {
                id: quickAdd
                onClosed: screen.forceActiveFocus()
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "icmButton"
                visible: Clock.showIcm
                variant: AppButton.Secondary
                iconName: "calculator"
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
                visible: !Clock.hasLevel
                spacing: 16
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "clock"
                    color: Theme.textFaint
                    size: 64
                }
                AppText {
                    objectName: "noLevels"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Strings.t("timer.noLevels")
                    textStyle: AppText.Caption
                    font.pixelSize: 20
                }
            }

            ColumnLayout {
                anchors.fill: parent
                visible: Clock.hasLevel
                spacing: 6

                LevelHeading {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                }

                AppText {
                    objectName: "countdown"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                    text: Clock.countdownText
                    textStyle: AppText.Figures
                    color: screen.toneColor
                    font.pixelSize: Math.min(200, screen.width / 5)
                    // Pulses with the seconds, so the window still repaints once a second.
                    opacity: Clock.countdownTone === Kinds.Alarm && Clock.running
                             && Theme.oddSecond(text) ? 0.45 : 1.0
                }
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 120
                    height: 4
                    radius: 2
                    color: Clock.countdownTone === Kinds.Normal ? Theme.accent : screen.toneColor
                }

                Row {
                    objectName: "nextRow"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 18
                    visible: Clock.hasNext
                    spacing: 10
                    AppText {
                        text: Strings.t("timer.nextBlinds")
                        textStyle: AppText.SmallCaps
                        color: Theme.textFaint
                        font.pixelSize: Theme.labelSize
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AppText {
                        objectName: "nextText"
                        text: Clock.nextText
                        color: Clock.nextType === Kinds.Break ? Theme.amber
                             : Clock.nextType === Kinds.RegistrationClose ? Theme.blue : Theme.text
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                Item { Layout.fillHeight: true }

                AppText {
                    objectName: "elapsed"
                    Layout.alignment: Qt.AlignHCenter
                    text: Strings.t("timer.elapsed") + ": " + Clock.elapsedText
                    textStyle: AppText.Caption
                    font.pixelSize: 14
                }
            }
        }

        // Controls
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: Clock.hasLevel
            spacing: 14
            AppButton {
                objectName: "prevButton"
                variant: AppButton.Secondary
                size: AppButton.IconOnly
                iconName: "player-track-prev"
                tooltip: Strings.t("timer.prevLevel")
                enabled: Clock.canPrev
                onClicked: Clock.previous()
            }
            AppButton {
                objectName: "startButton"
                size: AppButton.Large
                variant: Clock.running ? AppButton.Secondary : AppButton.Primary
                iconName: Clock.running ? "player-pause" : "player-play"
                text: Clock.running ? Strings.t("timer.pause") : Strings.t("timer.start")
                Layout.preferredWidth: 220
                onClicked: Clock.toggleStart()
            }
            AppButton {
                objectName: "nextButton"
                variant: AppButton.Secondary
                size: AppButton.IconOnly
                iconName: "player-track-next"
                tooltip: Strings.t("timer.nextLevel")
                enabled: Clock.canNext
                onClicked: Clock.next()
            }
            Rectangle { width: 1; height: 32; color: Theme.border }
            AppButton {
                objectName: "resetButton"
                variant: AppButton.Ghost
                size: AppButton.IconOnly
                iconName: "rotate"
                tooltip: Strings.t("timer.reset")
                onClicked: Clock.reset()
            }
        }
    }

    IcmDialog { id: icmDialog }
}
