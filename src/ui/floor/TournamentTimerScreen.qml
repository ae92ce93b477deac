import QtQuick
import QtQuick.Layouts
import Tablemark

// The tournament clock: status, quick add and the game's actions on top; the clock face sized
// from its card, with fixed slots so nothing moves from row to row, and the figures the room
// asks about; the level controls below.
FocusScope {
    id: screen
    readonly property bool onBreak: Clock.levelType === Kinds.Break
    readonly property color toneColor: Clock.countdownTone === Kinds.Alarm ? Theme.red
                                     : Clock.countdownTone === Kinds.Warning || onBreak ? Theme.amber
                                     : Theme.text
    // The card's frame tells the state from across the room.
    readonly property color frameTone: onBreak ? Theme.amber
                                     : Clock.countdownTone === Kinds.Alarm ? Theme.red
                                     : Clock.countdownTone === Kinds.Warning ? Theme.amber
                                     : Theme.border

    // The timer's texts follow the clock only while this screen is shown.
    Binding {
        target: Clock
        property: "active"
        value: true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            StatusPill {
                running: Clock.running
                secondsText: Clock.elapsedText
            }
            QuickAdd {}
            AppText {
                objectName: "elapsed"
                Layout.leftMargin: 8
                text: Strings.t("timer.elapsed") + ": " + Clock.elapsedText
                textStyle: AppText.Label
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "icmButton"
                visible: Clock.showIcm
                variant: AppButton.Secondary
                iconName: "calculator"
                text: "ICM"
                tooltip: Strings.t("icm.calculator")
                onClicked: icmDialog.open()
            }
            AppButton {
                objectName: "finishButton"
                visible: Clock.showGameActions
                variant: AppButton.Danger
                iconName: "player-stop"
                text: Strings.t("history.finishGame")
                onClicked: finishDialog.open()
            }
            AppButton {
                objectName: "resetButton"
                visible: Clock.hasLevel
                variant: AppButton.Ghost
                iconName: "rotate"
                text: Strings.t("floor.resetShort")
                tooltip: Strings.t("timer.reset")
                onClicked: Clock.resetNeedsConfirmation() ? resetConfirm.open() : Clock.reset()
            }
        }

        Card {
            id: card
            objectName: "clockCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
            border.color: screen.frameTone
            border.width: screen.frameTone === Theme.border ? 1 : 3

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
                    textStyle: AppText.Title
                    color: Theme.textMuted
                }
            }

            ClockFace {
                anchors.fill: parent
                visible: Clock.hasLevel
                toneColor: screen.toneColor
            }
        }

        HandForHandBar {
            objectName: "handForHandBar"
            Layout.fillWidth: true
            visible: Clock.hasLevel
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: Clock.hasLevel
            spacing: 14
            AppButton {
                objectName: "prevButton"
                shortcutText: "← · Ctrl+←"
                variant: AppButton.Secondary
                size: AppButton.IconOnly
                iconName: "player-track-prev"
                tooltip: Strings.t("timer.prevLevel")
                enabled: Clock.canPrev
                onClicked: Clock.previous()
            }
            AppButton {
                objectName: "startButton"
                shortcutText: "Space · Ctrl+Space"
                size: AppButton.Large
                variant: Clock.running ? AppButton.Secondary : AppButton.Primary
                iconName: Clock.running ? "player-pause" : "player-play"
                text: Clock.startText
                Layout.preferredWidth: 240
                onClicked: Clock.toggleStart()
            }
            AppButton {
                objectName: "nextButton"
                shortcutText: "→ · Ctrl+→"
                variant: AppButton.Secondary
                size: AppButton.IconOnly
                iconName: "player-track-next"
                tooltip: Strings.t("timer.nextLevel")
                enabled: Clock.canNext
                onClicked: Clock.next()
            }
        }
    }

    IcmDialog {
        id: icmDialog
    }

    FinishDialog {
        id: finishDialog
    }
    // The palette's "finish the tournament": the dialog, once the screen has settled.
    Timer {
        id: askedLater
        interval: 0
        onTriggered: {
            if (Keyboard.take("finish"))
                finishDialog.open()
        }
    }
    Component.onCompleted: askedLater.start()
    Connections {
        target: Keyboard
        function onAsked() { askedLater.start() }
    }

    ConfirmDialog {
        id: resetConfirm
        objectName: "resetConfirm"
        title: Strings.t("floor.confirmResetTitle")
        message: Strings.t("floor.confirmBody").arg(Clock.elapsedText)
        confirmText: Strings.t("floor.confirmReset")
        onConfirmed: Clock.reset()
    }
}
