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
                Text {
                    anchors.centerIn: parent
                    text: "♠"
                    color: Theme.accent
                    font.pixelSize: 22
                }
            }
            Column {
                Text {
                    text: "Feltline"
                    color: Theme.text
                    font.family: Theme.textFont
                    font.pixelSize: 20
                    font.weight: Font.Bold
                }
                Text {
                    text: "Tournament Clock"
                    color: Theme.textMuted
                    font.family: Theme.textFont
                    font.pixelSize: 11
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
                    model: ["tournament", "cash"]
                    delegate: Rectangle {
                        required property string modelData
                        readonly property bool active: App.frame.gameMode === modelData
                        objectName: "mode_" + modelData
                        width: (parent.width) / 2
                        height: parent.height
                        radius: Theme.radiusSmall - 2
                        color: active ? Theme.accent : Theme.transparent
                        Accessible.role: Accessible.Button
                        Accessible.name: App.strings.t("gameMode." + modelData)
                        Text {
                            anchors.centerIn: parent
                            text: App.strings.t("gameMode." + parent.modelData)
                            color: parent.active ? Theme.white : Theme.textMuted
                            font.family: Theme.textFont
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: App.frame.setGameMode(parent.modelData)
                        }
                    }
                }
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: 4
            Repeater {
                model: App.frame.tabs
                delegate: TabButton {
                    required property string modelData
                    width: parent.width
                    tab: modelData
                }
            }
        }

        Item { Layout.fillHeight: true }

        Column {
            spacing: 6
            Repeater {
                model: ["keyboard.spaceHint", "keyboard.arrowHint"]
                Text {
                    required property string modelData
                    text: App.strings.t(modelData).toUpperCase()
                    color: Theme.textFaint
                    font.family: Theme.textFont
                    font.pixelSize: 10
                    font.letterSpacing: 1
                }
            }
        }
    }
}
