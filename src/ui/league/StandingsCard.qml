pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// A league season's standings on the reports tab: the season chosen, its days and rules, one
// line a player (rank, player, games, points, best place, wins, prize money), the workbook and
// print.
Card {
    id: card
    objectName: "standingsCard"
    required property SeasonsModel seasons
    // The page the card scrolls in: a long table makes only the lines in sight.
    property Flickable viewport: null
    readonly property StandingsPrint printing: Backends.standingsPrint(card)
    implicitHeight: column.implicitHeight + 2 * padding

    PrintPreviewDialog {
        id: printDialog
        objectName: "standingsPreview"
        print: card.printing
    }
    SaveFileDialog {
        id: exportChooser
        objectName: "standingsChooser"
        title: Strings.t("history.exportExcel")
        suffix: "xlsx"
        suggestedName: card.seasons.exportFileName
        onSaved: (file) => card.seasons.exportTo(file)
    }

    component Cell: AppText {
        Layout.preferredWidth: 70
        horizontalAlignment: Text.AlignRight
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            CardHeader {
                Layout.fillWidth: true
                title: Strings.t("season.standings")
            }
            SelectField {
                objectName: "standingsSeason"
                Layout.preferredWidth: 220
                showLabel: false
                label: Strings.t("season.title")
                model: card.seasons.seasons
                textRole: "name"
                valueRole: "id"
                currentIndex: card.seasons.currentIndex
                onActivated: (index) => {
                    card.seasons.currentId = card.seasons.seasons[index].id
                    currentIndex = Qt.binding(() => card.seasons.currentIndex)
                }
            }
            AppButton {
                objectName: "standingsPrint"
                variant: AppButton.Secondary
                iconName: "printer"
                text: Strings.t("print.open")
                onClicked: {
                    if (card.printing.prepare(card.seasons.currentId))
                        printDialog.open()
                }
            }
            AppButton {
                objectName: "standingsExport"
                variant: AppButton.Secondary
                iconName: "download"
                enabled: !card.seasons.exporting
                text: "Excel"
                Accessible.name: Strings.t("history.exportExcel")
                onClicked: exportChooser.open()
            }
        }
        AppText {
            objectName: "standingsSubtitle"
            Layout.fillWidth: true
            text: card.seasons.currentSubtitle
            textStyle: AppText.Caption
            wrapMode: Text.Wrap
        }
        AppText {
            objectName: "standingsEmpty"
            visible: card.seasons.standings.length === 0
            text: Strings.t("season.noGames")
            color: Theme.textMuted
        }
        RowLayout {
            Layout.fillWidth: true
            visible: card.seasons.standings.length > 0
            spacing: 12
            AppText { Layout.preferredWidth: 56; text: Strings.t("season.headRank"); textStyle: AppText.SmallCaps }
            AppText { Layout.fillWidth: true; text: Strings.t("season.headPlayer"); textStyle: AppText.SmallCaps }
            Cell { text: Strings.t("season.headGames"); textStyle: AppText.SmallCaps }
            Cell { text: Strings.t("season.headPoints"); textStyle: AppText.SmallCaps }
            Cell { text: Strings.t("season.headBest"); textStyle: AppText.SmallCaps }
            Cell { text: Strings.t("season.headWins"); textStyle: AppText.SmallCaps }
            Cell { Layout.preferredWidth: 110; text: Strings.t("season.headPrize"); textStyle: AppText.SmallCaps }
        }
        SightList {
            id: lines
            listName: "standingsLines"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            viewport: card.viewport
            rowHeight: 30
            model: card.seasons.standings
            delegate: RowLayout {
                id: line
                required property var modelData
                width: lines.width
                height: lines.rowHeight
                spacing: 12
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.rankText + " " + modelData.name + " " + modelData.points
                AppText {
                    Layout.preferredWidth: 56
                    text: line.modelData.rankText
                    font.family: Theme.clockFont
                    color: line.modelData.rank === 1 ? Theme.gold
                         : line.modelData.rank === 2 ? Theme.silver
                         : line.modelData.rank === 3 ? Theme.bronze : Theme.textMuted
                }
                AppText {
                    Layout.fillWidth: true
                    text: line.modelData.name
                    elide: Text.ElideRight
                }
                Cell { text: line.modelData.gamesText; textStyle: AppText.Caption }
                Cell {
                    text: line.modelData.points
                    color: Theme.gold
                    font.family: Theme.clockFont
                    font.weight: Font.Bold
                }
                Cell { text: line.modelData.bestText }
                Cell { text: line.modelData.wins }
                Cell {
                    Layout.preferredWidth: 110
                    text: line.modelData.prizeText
                    font.family: Theme.clockFont
                }
            }
        }
    }
}
