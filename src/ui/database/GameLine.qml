import QtQuick
import QtQuick.Layouts
import Tablemark

// One finished tournament of a database player: place, name, date and players, points, result.
Item {
    id: line
    property var game: ({})

    implicitHeight: 58
    RowLayout {
        anchors.fill: parent
        spacing: 12
        Rectangle {
            implicitWidth: 44
            implicitHeight: 32
            radius: 6
            readonly property color tone: line.game.placeRank === 1 ? Theme.gold
                                        : line.game.placeRank === 2 ? Theme.silver
                                        : line.game.placeRank === 3 ? Theme.bronze : Theme.textMuted
            color: Qt.rgba(tone.r, tone.g, tone.b, 0.15)
            AppText {
                anchors.centerIn: parent
                text: line.game.placeText
                color: parent.tone
                font.weight: Font.Bold
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                Layout.fillWidth: true
                text: line.game.tournamentName
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            AppText {
                Layout.fillWidth: true
                text: line.game.infoText
                textStyle: AppText.Caption
            }
        }
        Badge {
            visible: line.game.pointsText.length > 0
            text: line.game.pointsText
            tone: Theme.gold
        }
        ColumnLayout {
            spacing: 0
            AppText {
                Layout.alignment: Qt.AlignRight
                text: line.game.netText
                color: Theme.toneColor(line.game.netTone)
                font.family: Theme.clockFont
                font.weight: Font.DemiBold
            }
            AppText {
                Layout.alignment: Qt.AlignRight
                visible: line.game.prizeText.length > 0
                text: line.game.prizeText
                textStyle: AppText.Caption
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }
}
