pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The waiting lists: a name (or a regular from the database) put on the list of one of the
// night's games, and each game's list in order with how long each has waited or since when they
// were called, with the floor's buttons: seat the one called, no-show, remove.
Card {
    id: card
    required property CashFloorModel floor
    signal seatAsked(string waitId, string who, int table)
    padding: 14
    implicitHeight: column.implicitHeight + 2 * padding

    // The regular picked from the suggestions, while the name is theirs.
    property string regularId: ""
    property string regularName: ""

    function add() {
        const linked = card.regularId.length > 0 && nameField.text === card.regularName
        if (card.floor.addWaiting(nameField.text, gameList.currentValue || "",
                                  linked ? card.regularId : "")) {
            nameField.text = ""
            card.regularId = ""
            nameField.forceActiveFocus()
        }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 8

        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("cashFloor.waitingTitle")
        }
        AppText {
            Layout.fillWidth: true
            visible: card.floor.games.length === 0
            text: Strings.t("cashFloor.noGames")
            textStyle: AppText.Caption
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            visible: card.floor.games.length > 0
            spacing: 6
            AppTextField {
                id: nameField
                objectName: "waitingName"
                Layout.fillWidth: true
                placeholderText: Strings.t("cashFloor.waitingName")
                Accessible.name: Strings.t("cashFloor.waitingName")
                maximumLength: 60
                onAccepted: card.add()
            }
            SelectField {
                id: gameList
                objectName: "waitingGame"
                Layout.preferredWidth: 110
                label: Strings.t("cashFloor.game")
                showLabel: false
                model: card.floor.games
            }
            AppButton {
                objectName: "addWaiting"
                iconName: "plus"
                text: Strings.t("cashFloor.addWaiting")
                enabled: nameField.text.trim().length > 0
                onClicked: card.add()
            }
        }
        // Regulars whose name has what is typed: a click links the waiting person to the card.
        Flow {
            Layout.fillWidth: true
            spacing: 6
            visible: nameField.activeFocus || children.length > 1
            Repeater {
                model: nameField.text.trim().length >= 2 && nameField.text !== card.regularName
                       ? card.floor.regulars(nameField.text) : []
                delegate: AppButton {
                    required property var modelData
                    objectName: "regular_" + modelData.name
                    size: AppButton.Small
                    variant: AppButton.Ghost
                    iconName: "database"
                    text: modelData.name
                    onClicked: {
                        card.regularId = modelData.id
                        card.regularName = modelData.name
                        nameField.text = modelData.name
                    }
                }
            }
        }
        AppText {
            visible: card.floor.games.length > 0 && card.floor.waitingLists.length === 0
            text: Strings.t("cashFloor.noWaiting")
            textStyle: AppText.Caption
        }
        Repeater {
            model: card.floor.waitingLists.length
            delegate: ColumnLayout {
                id: list
                required property int index
                readonly property var modelData: card.floor.waitingLists[index]
                Layout.fillWidth: true
                spacing: 4
                AppText {
                    text: list.modelData.game + " · " + list.modelData.count
                    textStyle: AppText.SmallCaps
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Repeater {
                    model: list.modelData.people.length
                    delegate: Rectangle {
                        id: person
                        required property int index
                        readonly property var modelData: list.modelData.people[index]
                        Layout.fillWidth: true
                        implicitHeight: personLine.implicitHeight + 10
                        radius: Theme.radiusSmall
                        color: modelData.called ? Theme.accent15 : Theme.background
                        Accessible.role: Accessible.ListItem
                        // Read again each minute: how long they have waited.
                        readonly property string waitText: card.floor.minute >= 0 ? card.floor.waitingText(modelData.id) : ""
                        Accessible.name: modelData.place + ". " + modelData.name + ", " + person.waitText

                        RowLayout {
                            id: personLine
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.rightMargin: 6
                            spacing: 6
                            AppText {
                                text: person.modelData.place + "."
                                color: Theme.textMuted
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                AppText {
                                    Layout.fillWidth: true
                                    text: person.modelData.name
                                    textFormat: Text.PlainText
                                    font.weight: Font.DemiBold
                                    elide: Text.ElideRight
                                }
                                AppText {
                                    text: person.waitText
                                    textStyle: AppText.Caption
                                    color: person.modelData.called ? Theme.accent : Theme.textMuted
                                }
                            }
                            AppButton {
                                objectName: "seatCalled_" + person.modelData.name
                                visible: person.modelData.called
                                size: AppButton.Small
                                text: Strings.t("cashFloor.seatPlayer")
                                onClicked: card.seatAsked(person.modelData.id, person.modelData.name,
                                                          person.modelData.calledTable)
                            }
                            AppButton {
                                objectName: "noShow_" + person.modelData.name
                                size: AppButton.Small
                                variant: AppButton.Secondary
                                text: Strings.t("cashFloor.noShow")
                                onClicked: card.floor.noShow(person.modelData.id)
                            }
                            AppButton {
                                objectName: "unwait_" + person.modelData.name
                                size: AppButton.Small
                                variant: AppButton.Ghost
                                iconName: "x"
                                tooltip: Strings.t("cashFloor.remove")
                                Accessible.name: Strings.t("cashFloor.remove") + " " + person.modelData.name
                                onClicked: card.floor.removeWaiting(person.modelData.id)
                            }
                        }
                    }
                }
            }
        }
    }
}
