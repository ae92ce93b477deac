pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tablemark

// Brand, game-mode switch, the tabs of the current mode and the keyboard hints.
Rectangle {
    id: sidebar
    color: Theme.surface
    border.color: Theme.border

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 18
        spacing: 18

        Row {
            spacing: 12
            Rectangle {
                width: 40; height: 40; radius: 10
                color: Theme.accent15
                border.color: Theme.accent
                Icon {
                    anchors.centerIn: parent
                    name: "spade"
                    color: Theme.accent
                    size: 22
                }
            }
            Column {
                AppText {
                    text: "Feltline"
                    textStyle: AppText.Heading
                    font.pixelSize: 20
                }
                AppText {
                    objectName: "brandSubtitle"
                    text: AppFrame.cashMode ? Strings.t("floor.subtitleCash")
                                            : Strings.t("floor.subtitleTournament")
                    textStyle: AppText.SmallCaps
                    font.letterSpacing: 1
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            height: 40
            radius: Theme.radiusSmall
            color: Theme.background
            border.color: Theme.border
            Row {
                anchors.fill: parent
                anchors.margins: 3
                Repeater {
                    model: AppFrame.modes
                    delegate: Rectangle {
                        id: modeButton
                        required property var modelData
                        readonly property bool active: AppFrame.gameMode === modelData.mode
                        objectName: "mode_" + modelData.name
                        activeFocusOnTab: true
                        Keys.onReturnPressed: sidebar.chooseMode(modelData.mode, modelData.titleKey)
                        Keys.onEnterPressed: sidebar.chooseMode(modelData.mode, modelData.titleKey)
                        Keys.onSpacePressed: sidebar.chooseMode(modelData.mode, modelData.titleKey)
                        FocusRing {
                            shown: modeButton.activeFocus
                            cornerRadius: modeButton.radius
                        }
                        width: parent.width / 2
                        height: parent.height
                        radius: Theme.radiusSmall - 2
                        color: active ? Theme.accent : Theme.transparent
                        Accessible.role: Accessible.Button
                        Accessible.name: Strings.t(modelData.titleKey)
                        Accessible.onPressAction: sidebar.chooseMode(modelData.mode, modelData.titleKey)
                        AppText {
                            anchors.centerIn: parent
                            text: Strings.t(parent.modelData.titleKey)
                            color: parent.active ? Theme.white : Theme.textMuted
                            textStyle: AppText.Label
                            font.weight: Font.DemiBold
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: sidebar.chooseMode(parent.modelData.mode,
                                                          parent.modelData.titleKey)
                        }
                    }
                }
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: 4
            Repeater {
                model: AppFrame.tabs
                delegate: TabButton {
                    required property var modelData
                    width: parent.width
                    entry: modelData
                }
            }
        }

        Item { Layout.fillHeight: true }

        // Undo and redo of the last floor action, whichever tab is open.
        Row {
            spacing: 8
            AppButton {
                objectName: "undoButton"
                shortcutText: "Ctrl+Z"
                size: AppButton.IconOnly
                variant: AppButton.Secondary
                iconName: "arrow-back-up"
                tooltip: Journal.undoText
                enabled: Journal.canUndo
                onClicked: Journal.undo()
            }
            AppButton {
                objectName: "redoButton"
                shortcutText: "Ctrl+Shift+Z"
                size: AppButton.IconOnly
                variant: AppButton.Secondary
                iconName: "arrow-forward-up"
                tooltip: Journal.redoText
                enabled: Journal.canRedo
                onClicked: Journal.redo()
            }
        }

        Column {
            spacing: 6
            AppText {
                text: Strings.t("keyboard.spaceHint")
                textStyle: AppText.SmallCaps
                color: Theme.textFaint
                font.pixelSize: 10
            }
            AppText {
                visible: !AppFrame.cashMode
                text: Strings.t("keyboard.arrowHint")
                textStyle: AppText.SmallCaps
                color: Theme.textFaint
                font.pixelSize: 10
            }
            AppText {
                text: Strings.t("keyboard.undoHint")
                textStyle: AppText.SmallCaps
                color: Theme.textFaint
                font.pixelSize: 10
            }
            AppText {
                text: Strings.t("keyboard.paletteHint")
                textStyle: AppText.SmallCaps
                color: Theme.textFaint
                font.pixelSize: 10
            }
        }
    }

    // Choosing the other mode resets the clock: once a game is under way, ask first.
    function chooseMode(mode, titleKey) {
        if (mode === AppFrame.gameMode)
            return
        if (AppFrame.switchNeedsConfirmation()) {
            modeConfirm.mode = mode
            modeConfirm.open()
        } else {
            AppFrame.setGameMode(mode)
        }
    }

    ConfirmDialog {
        id: modeConfirm
        objectName: "modeConfirm"
        property int mode: Kinds.Tournament
        title: Strings.t("floor.confirmModeTitle")
        message: Strings.t("floor.confirmBody").arg(AppFrame.cashMode ? CashClock.sessionText
                                                                     : Clock.elapsedText)
        confirmText: Strings.t("floor.confirmMode")
        onConfirmed: AppFrame.setGameMode(mode)
    }
}
