pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// A rating list: rank (medals for the first three), name, games and points.
Card {
    id: card
    property string title: ""
    property var rows: []
    // The page the card scrolls in: a rating of thousands makes only the lines in sight.
    property Flickable viewport: null
    implicitHeight: column.implicitHeight + 2 * padding
    ColumnLayout {
        id: column
        width: parent.width
        spacing: 4
        CardHeader {
            Layout.fillWidth: true
            title: card.title
        }
        SightList {
            id: lines
            listName: "ratingLines"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            viewport: card.viewport
            rowHeight: 28
            model: card.rows
            delegate: RowLayout {
                id: line
                required property var modelData
                width: lines.width
                height: lines.rowHeight
                spacing: 12
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.rankText + " " + modelData.name + " " + modelData.points
                AppText {
                    Layout.preferredWidth: 40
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
                AppText {
                    text: line.modelData.gamesText
                    textStyle: AppText.Caption
                }
                AppText {
                    Layout.preferredWidth: 56
                    horizontalAlignment: Text.AlignRight
                    text: line.modelData.points
                    color: Theme.gold
                    font.family: Theme.clockFont
                    font.weight: Font.Bold
                }
            }
        }
    }
}
