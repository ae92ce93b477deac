pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The players tab: counters, registration, the list of entries with their purchases and
// payments, eliminations and restores.
FocusScope {
    id: page
    objectName: "playersScreen"
    focus: true
    // The bulk dialog's count, kept while the screen is shown.
    property int bulkCount: 5

    // Ctrl+N puts the keyboard in the name field and Ctrl+F in the search field, on this screen
    // or when it opens: once it has settled, so nothing loaded after it takes the keyboard back.
    Timer {
        id: askedLater
        interval: 0
        onTriggered: {
            if (Keyboard.take("nameField")) {
                nameField.forceActiveFocus()
            } else if (Keyboard.take("find")) {
                // Nobody to find yet: the keyboard goes where players are added.
                const field = findField.visible ? findField : nameField
                field.forceActiveFocus()
                field.selectAll()
            }
        }
    }
    Component.onCompleted: askedLater.start()
    Connections {
        target: Keyboard
        function onAsked() { askedLater.start() }
    }
    // The list changes under a search (a player out moves down): the mark follows the name.
    Connections {
        target: PlayersScreen
        function onCountsChanged() {
            if (findField.text.length > 0)
                page.find(findField.text)
        }
    }

    // The row found by the search field, or -1; the list shows it and Enter or the down arrow
    // takes the keyboard to it.
    property int foundRow: -1
    function find(text) {
        page.foundRow = PlayersScreen.findRow(text)
        if (page.foundRow >= 0)
            list.positionViewAtIndex(page.foundRow, ListView.Contain)
    }
    function goToFound() {
        if (page.foundRow < 0)
            return
        list.positionViewAtIndex(page.foundRow, ListView.Contain)
        const found = list.itemAtIndex(page.foundRow)
        if (found !== null)
            found.forceActiveFocus(Qt.TabFocusReason)
    }

    function addTyped() {
        PlayersScreen.addPlayer(nameField.text)
        nameField.text = ""
        suggestions.close()
        nameField.forceActiveFocus()
    }
    function refreshSuggestions() {
        const results = nameField.activeFocus ? PlayersScreen.suggestions(nameField.text) : []
        suggestions.results = results
        if (results.length > 0)
            suggestions.open()
        else
            suggestions.close()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        // Header with the counters.
        Card {
            Layout.fillWidth: true
            implicitHeight: 76
            padding: 18
            RowLayout {
                anchors.fill: parent
                spacing: 28
                AppText {
                    Layout.fillWidth: true
                    text: Strings.t("players.title")
                    textStyle: AppText.Heading
                }
                SelectField {
                    objectName: "tableFilter"
                    Layout.preferredWidth: 150
                    visible: PlayersScreen.seatingOn && PlayersScreen.total > 0
                    label: Strings.t("players.seat")
                    showLabel: false
                    model: PlayersScreen.tableChoices
                    textRole: "text"
                    valueRole: "value"
                    currentIndex: {
                        const choices = PlayersScreen.tableChoices
                        for (let i = 0; i < choices.length; ++i) {
                            if (choices[i].value === PlayersScreen.tableFilter)
                                return i
                        }
                        return 0
                    }
                    onActivated: (index) => PlayersScreen.tableFilter = PlayersScreen.tableChoices[index].value
                }
                AppCheckBox {
                    objectName: "sortByTable"
                    visible: PlayersScreen.seatingOn && PlayersScreen.total > 0
                    text: Strings.t("players.sortByTable")
                    checked: PlayersScreen.sortByTable
                    onToggled: PlayersScreen.sortByTable = checked
                }
                SearchField {
                    id: findField
                    objectName: "findField"
                    Layout.preferredWidth: 260
                    visible: PlayersScreen.total > 0
                    placeholderText: Strings.t("players.findPlaceholder")
                    Accessible.name: Strings.t("players.find")
                    onTextChanged: page.find(text)
                    onAccepted: page.goToFound()
                    Keys.onDownPressed: page.goToFound()
                    AppToolTip {
                        visible: findField.hovered
                        text: Strings.t("players.find") + " · Ctrl+F"
                    }
                }
                ColumnLayout {
                    spacing: 0
                    AppText {
                        text: Strings.t("players.total")
                        textStyle: AppText.Caption
                    }
                    AppText {
                        objectName: "totalCount"
                        text: PlayersScreen.total
                        textStyle: AppText.Title
                        font.family: Theme.clockFont
                    }
                }
                ColumnLayout {
                    spacing: 0
                    AppText {
                        text: Strings.t("players.remaining")
                        textStyle: AppText.Caption
                    }
                    AppText {
                        objectName: "remainingCount"
                        text: PlayersScreen.remaining
                        textStyle: AppText.Title
                        font.family: Theme.clockFont
                        color: Theme.accent
                    }
                }
            }
        }

        // Registration closed.
        Rectangle {
            objectName: "registrationClosedBanner"
            Layout.fillWidth: true
            visible: PlayersScreen.registrationClosed
            implicitHeight: 44
            radius: Theme.radiusSmall
            color: Theme.blue15
            border.color: Theme.blue
            Accessible.role: Accessible.StaticText
            Accessible.name: Strings.t("prizes.regClosed")
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                spacing: 10
                Icon {
                    name: "ban"
                    color: Theme.blue
                    size: 18
                }
                AppText {
                    Layout.fillWidth: true
                    text: Strings.t("prizes.regClosed")
                    color: Theme.blue
                    font.weight: Font.DemiBold
                }
            }
        }

        // Registration.
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppTextField {
                id: nameField
                objectName: "nameField"
                Layout.fillWidth: true
                enabled: !PlayersScreen.registrationClosed
                placeholderText: Strings.t("players.namePlaceholder")
                onAccepted: page.addTyped()
                onTextChanged: page.refreshSuggestions()
                onActiveFocusChanged: page.refreshSuggestions()
                Keys.onEscapePressed: (event) => {
                    event.accepted = suggestions.opened
                    suggestions.close()
                }

                SuggestionList {
                    id: suggestions
                    y: nameField.height + 4
                    width: nameField.width
                    onPicked: (name, dbPlayerId) => {
                        PlayersScreen.addFromDatabase(name, dbPlayerId)
                        nameField.text = ""
                        close()
                        nameField.forceActiveFocus()
                    }
                }
            }
            AppButton {
                objectName: "addPlayerButton"
                shortcutText: "Ctrl+N"
                enabled: !PlayersScreen.registrationClosed && nameField.text.trim().length > 0
                iconName: "plus"
                text: Strings.t("players.addPlayer")
                onClicked: page.addTyped()
            }
            AppButton {
                objectName: "quickAddButton"
                enabled: !PlayersScreen.registrationClosed
                variant: AppButton.Secondary
                text: Strings.t("players.quickAdd")
                onClicked: PlayersScreen.quickAdd()
            }
            AppButton {
                objectName: "bulkAddButton"
                enabled: !PlayersScreen.registrationClosed
                variant: AppButton.Secondary
                iconName: "users-group"
                text: Strings.t("players.bulkAdd")
                onClicked: bulkDialog.open()
            }
            AppButton {
                objectName: "clearAllButton"
                visible: PlayersScreen.total > 0
                variant: AppButton.Danger
                text: Strings.t("players.clearAll")
                onClicked: clearConfirm.open()
            }
        }

        // The entries.
        ListView {
            id: list
            objectName: "playersList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: PlayersScreen.total > 0
            clip: true
            spacing: 6
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            model: PlayersScreen.roster
            delegate: PlayerRow {
                id: entry
                width: ListView.view.width
                found: entry.index === page.foundRow && findField.text.length > 0
            }
        }

        // No players yet.
        Card {
            objectName: "noPlayersCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: PlayersScreen.total === 0
            ColumnLayout {
                anchors.centerIn: parent
                spacing: 10
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "users"
                    color: Theme.textFaint
                    size: 48
                }
                AppText {
                    Layout.alignment: Qt.AlignHCenter
                    text: Strings.t("players.noPlayers")
                    textStyle: AppText.Title
                    color: Theme.textMuted
                }
                AppText {
                    Layout.alignment: Qt.AlignHCenter
                    text: Strings.t("players.noPlayersHint")
                    color: Theme.textFaint
                }
            }
        }
    }

    BulkAddDialog {
        id: bulkDialog
        objectName: "bulkDialog"
        count: page.bulkCount
        onCountChanged: page.bulkCount = count
    }
    ConfirmDialog {
        id: clearConfirm
        objectName: "clearAllConfirm"
        title: Strings.t("players.clearAllTitle")
        message: Strings.t("players.clearAllText").arg(PlayersScreen.total)
        confirmText: Strings.t("players.clearAllConfirm")
        onConfirmed: PlayersScreen.clearAll()
    }
}
