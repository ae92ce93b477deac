pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The league seasons on the database tab: each season's name, days, rules and leader, with a
// new season, editing and deleting (asked first). The standings are on the reports tab.
Card {
    id: card
    objectName: "seasonsCard"
    required property SeasonsModel seasons
    padding: 18

    SeasonDialog {
        id: seasonDialog
        seasons: card.seasons
    }
    ConfirmDialog {
        id: removeSeason
        objectName: "removeSeasonDialog"
        property string seasonId: ""
        title: Strings.t("season.delete")
        message: Strings.t("season.deleteQuestion")
        confirmText: Strings.t("common.delete")
        onConfirmed: card.seasons.remove(seasonId)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            AppText {
                Layout.fillWidth: true
                text: Strings.t("season.title")
                textStyle: AppText.Title
            }
            AppButton {
                objectName: "newSeason"
                iconName: "plus"
                text: Strings.t("season.add")
                onClicked: seasonDialog.openFor("")
            }
        }
        AppText {
            objectName: "seasonsEmpty"
            Layout.fillWidth: true
            visible: card.seasons.seasons.length === 0
            text: Strings.t("season.empty")
            color: Theme.textMuted
            wrapMode: Text.Wrap
        }
        Repeater {
            model: card.seasons.seasons
            delegate: Rectangle {
                id: line
                required property var modelData
                Layout.fillWidth: true
                implicitHeight: lineRow.implicitHeight + 20
                radius: Theme.radiusSmall
                color: Theme.surface
                border.color: Theme.border
                RowLayout {
                    id: lineRow
                    x: 14
                    y: 10
                    width: parent.width - 28
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        AppText {
                            Layout.fillWidth: true
                            text: line.modelData.name
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: line.modelData.datesText + " · " + line.modelData.rulesText
                            textStyle: AppText.Caption
                            elide: Text.ElideRight
                        }
                    }
                    AppText {
                        objectName: "seasonLeader_" + line.modelData.name
                        text: line.modelData.leaderText
                        color: Theme.gold
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    AppButton {
                        objectName: "editSeason_" + line.modelData.name
                        variant: AppButton.Ghost
                        size: AppButton.IconOnly
                        iconName: "pencil"
                        tooltip: Strings.t("season.edit")
                        Accessible.name: Strings.t("season.edit") + " · " + line.modelData.name
                        onClicked: seasonDialog.openFor(line.modelData.id)
                    }
                    AppButton {
                        objectName: "deleteSeason_" + line.modelData.name
                        variant: AppButton.Ghost
                        size: AppButton.IconOnly
                        iconName: "trash"
                        tooltip: Strings.t("season.delete")
                        Accessible.name: Strings.t("season.delete") + " · " + line.modelData.name
                        onClicked: {
                            removeSeason.seasonId = line.modelData.id
                            removeSeason.open()
                        }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
