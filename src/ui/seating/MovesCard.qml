pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The moves waiting for the floor, each with who moves, from where to where and why, confirmed
// one by one or all at once (the final table only all at once); under them the players the room
// has no seat for.
Card {
    id: card
    required property SeatingScreenModel screen
    signal printMoves()
    padding: 14

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("seating.moves")
            AppButton {
                objectName: "confirmAllMoves"
                size: AppButton.Small
                iconName: "check"
                enabled: card.screen.moves.length > 0
                text: Strings.t("seating.confirmAll")
                onClicked: card.screen.confirmMoves()
            }
        }
        AppText {
            objectName: "proposalNote"
            Layout.fillWidth: true
            visible: text.length > 0
            text: card.screen.proposalNote
            color: Theme.amber
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppButton {
            objectName: "printMoves"
            visible: card.screen.moves.length > 0
            size: AppButton.Small
            variant: AppButton.Ghost
            iconName: "printer"
            text: Strings.t("seating.printMoves")
            onClicked: card.printMoves()
        }
        AppText {
            objectName: "noMoves"
            visible: card.screen.moves.length === 0
            text: Strings.t("seating.noMoves")
            textStyle: AppText.Caption
        }
        ListView {
            id: list
            objectName: "movesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: card.screen.moves
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            delegate: Rectangle {
                id: move
                required property var modelData
                required property int index
                objectName: "move_" + index
                width: ListView.view.width - 10
                height: Math.max(64, moveLines.implicitHeight + 14)
                radius: Theme.radiusSmall
                color: Theme.background
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.name + ": " + modelData.fromText + " → " + modelData.toText

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 8
                    spacing: 8
                    ColumnLayout {
                        id: moveLines
                        Layout.fillWidth: true
                        spacing: 2
                        AppText {
                            Layout.fillWidth: true
                            text: move.modelData.name
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                        // Where to go first, where from and why under it.
                        AppText {
                            Layout.fillWidth: true
                            text: "→ " + move.modelData.toText
                            textStyle: AppText.Label
                            color: Theme.accent
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: move.modelData.fromText + " · " + move.modelData.whyText
                                  + (move.modelData.pickedAtRandom
                                     ? " · " + Strings.t("seating.pickedAtRandom") : "")
                            textStyle: AppText.Caption
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                        }
                    }
                    AppButton {
                        objectName: "confirmMove_" + move.index
                        visible: !card.screen.finalTablePending
                        size: AppButton.Small
                        variant: AppButton.Secondary
                        text: Strings.t("seating.confirm")
                        onClicked: card.screen.confirmMove(move.modelData.playerId)
                    }
                }
            }
        }

        CardHeader {
            Layout.fillWidth: true
            visible: card.screen.unseated.length > 0
            title: Strings.t("seating.unseated") + " · " + card.screen.unseated.length
        }
        AppText {
            objectName: "unseatedNote"
            Layout.fillWidth: true
            visible: card.screen.unseated.length > 0
            text: Strings.t("seating.unseatedNote")
            textStyle: AppText.Caption
            wrapMode: Text.Wrap
        }
        Flow {
            Layout.fillWidth: true
            visible: card.screen.unseated.length > 0
            spacing: 6
            Repeater {
                model: card.screen.unseated
                delegate: Badge {
                    required property var modelData
                    text: modelData.name
                    tone: Theme.amber
                }
            }
        }

        // How the room is kept even: the order tables break in and the difference allowed.
        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("seating.breakOrder")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppTextField {
                id: orderField
                objectName: "breakOrderField"
                Layout.fillWidth: true
                text: card.screen.breakOrderText
                placeholderText: Strings.t("seating.breakOrderHint")
                Accessible.name: Strings.t("seating.breakOrder")
                // Done or refused, the field shows the order in force again.
                onAccepted: {
                    card.screen.setBreakOrder(text)
                    text = Qt.binding(() => card.screen.breakOrderText)
                }
            }
            AppButton {
                objectName: "applyBreakOrder"
                size: AppButton.Small
                variant: AppButton.Secondary
                enabled: orderField.text !== card.screen.breakOrderText
                text: Strings.t("seating.apply")
                onClicked: orderField.accepted()
            }
        }
        SelectField {
            objectName: "tolerance"
            Layout.fillWidth: true
            label: Strings.t("floorActions.setTolerance")
            showLabel: false
            model: {
                const items = []
                for (let n = 1; n <= 3; ++n)
                    items.push({ "value": n, "text": Strings.t("seating.toleranceOf").arg(n) })
                return items
            }
            textRole: "text"
            valueRole: "value"
            currentIndex: card.screen.tolerance - 1
            onActivated: (index) => card.screen.setTolerance(index + 1)
        }
    }
}
