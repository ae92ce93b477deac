pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The database tab: the club's regular players with a search, the leaderboard, and one
// player's detail. What is shown (list or detail, search, mode) is not kept when the tab is left.
FocusScope {
    id: page
    objectName: "databaseScreen"
    focus: true
    property string detailId: ""
    // The seasons card shows instead of the list.
    property bool showSeasons: false
    readonly property DatabaseScreenModel list: Backends.databaseScreen(page)
    readonly property SeasonsModel seasons: Backends.seasons(page)

    function openDetail(playerId) {
        detailId = playerId
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 14
        visible: page.detailId.length === 0

        Card {
            Layout.fillWidth: true
            implicitHeight: 76
            padding: 18
            RowLayout {
                anchors.fill: parent
                spacing: 14
                Icon {
                    name: "database"
                    color: Theme.accent
                    size: 26
                }
                AppText {
                    Layout.fillWidth: true
                    text: Strings.t("database.title")
                    textStyle: AppText.Heading
                }
                Badge {
                    objectName: "databaseTotal"
                    text: Strings.t("common.all") + ": " + page.list.totalPlayers
                }
                AppButton {
                    objectName: "addDbPlayer"
                    text: Strings.t("database.addPlayer")
                    iconName: "plus"
                    onClicked: addDialog.openForAdd()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            SearchField {
                id: search
                objectName: "databaseSearch"
                Layout.fillWidth: true
                placeholderText: Strings.t("database.search")
                onTextChanged: page.list.searchText = text
            }
            AppButton {
                objectName: "listMode"
                variant: page.list.leaderboard || page.showSeasons ? AppButton.Secondary
                                                                   : AppButton.Primary
                text: Strings.t("database.title")
                onClicked: {
                    page.showSeasons = false
                    page.list.leaderboard = false
                }
            }
            AppButton {
                id: leaderboardButton
                objectName: "leaderboardMode"
                variant: AppButton.Secondary
                text: Strings.t("database.leaderboard")
                iconName: "trophy"
                readonly property bool chosen: page.list.leaderboard && !page.showSeasons
                foreground: chosen ? Theme.textOnAccent : Theme.text
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: leaderboardButton.chosen ? Theme.gold : Theme.surface
                    border.color: leaderboardButton.chosen ? Theme.gold : Theme.border
                }
                onClicked: {
                    page.showSeasons = false
                    page.list.leaderboard = true
                }
            }
            AppButton {
                objectName: "seasonsMode"
                variant: page.showSeasons ? AppButton.Primary : AppButton.Secondary
                text: Strings.t("season.title")
                iconName: "calendar"
                onClicked: page.showSeasons = true
            }
        }

        SeasonsCard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.showSeasons
            seasons: page.seasons
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !page.showSeasons
            padding: 8

            Column {
                anchors.centerIn: parent
                spacing: 8
                visible: page.list.count === 0
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "users"
                    color: Theme.textFaint
                    size: 48
                }
                AppText {
                    objectName: "databaseEmpty"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.list.emptyText
                    textStyle: AppText.Title
                    color: Theme.textMuted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: text.length > 0
                    text: page.list.emptyHint
                    textStyle: AppText.Caption
                }
            }

            ListView {
                id: rows
                objectName: "databaseList"
                anchors.fill: parent
                clip: true
                spacing: 4
                model: page.list
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: Item {
                    id: rowItem
                    required property string playerId
                    required property string name
                    required property string nickname
                    required property string phone
                    required property string initial
                    required property int rating
                    required property string gamesText
                    required property string netText
                    required property int netTone
                    required property int rank
                    required property string rankText
                    width: rows.width - 12
                    implicitHeight: page.list.leaderboard ? leaderRow.implicitHeight
                                                          : playerRow.implicitHeight
                    DbPlayerRow {
                        id: playerRow
                        width: parent.width
                        visible: !page.list.leaderboard
                        playerId: rowItem.playerId
                        name: rowItem.name
                        nickname: rowItem.nickname
                        phone: rowItem.phone
                        initial: rowItem.initial
                        rating: rowItem.rating
                        gamesText: rowItem.gamesText
                        netText: rowItem.netText
                        netTone: rowItem.netTone
                        onOpened: page.openDetail(rowItem.playerId)
                        onRemoveRequested: {
                            deleteDialog.playerId = rowItem.playerId
                            deleteDialog.open()
                        }
                    }
                    LeaderboardRow {
                        id: leaderRow
                        width: parent.width
                        visible: page.list.leaderboard
                        name: rowItem.name
                        initial: rowItem.initial
                        rating: rowItem.rating
                        gamesText: rowItem.gamesText
                        rank: rowItem.rank
                        rankText: rowItem.rankText
                        onOpened: page.openDetail(rowItem.playerId)
                    }
                }
            }
        }
    }

    // Only an open detail exists, with its own dialogs.
    Loader {
        id: detailLoader
        anchors.fill: parent
        source: page.detailId.length > 0 ? "DbPlayerDetailView.qml" : ""
        onLoaded: {
            const view = item as DbPlayerDetailView
            view.playerId = Qt.binding(() => page.detailId)
            view.back.connect(() => page.detailId = "")
        }
    }

    DbPlayerDialog {
        id: addDialog
        objectName: "addDbPlayerDialog"
        title: Strings.t("database.addPlayer")
        onSubmitted: (name, nickname, phone, notes) => {
            const id = page.list.addPlayer(name, nickname, phone, notes)
            if (id.length > 0) {
                addDialog.close()
                page.openDetail(id)
            }
        }
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteDbPlayerDialog"
        property string playerId: ""
        title: Strings.t("database.deletePlayer")
        message: Strings.t("database.deleteConfirm")
        confirmText: Strings.t("common.delete")
        onConfirmed: page.list.removePlayer(playerId)
    }
}
