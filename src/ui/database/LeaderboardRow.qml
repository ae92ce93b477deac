import QtQuick
import QtQuick.Layouts
import Tablemark

// A leaderboard place: rank, initial, name with games, and the rating.
Rectangle {
    id: row
    property string name
    property string initial
    property int rating
    property string gamesText
    property int rank
    property string rankText
    signal opened()

    objectName: "leaderboardRow"
    implicitHeight: 66
    radius: Theme.radiusSmall
    color: hover.hovered ? Theme.surfaceRaised : Theme.transparent
    Accessible.role: Accessible.Button
    Accessible.name: row.rankText + " " + row.name + " " + row.rating
    Accessible.onPressAction: row.opened()
    activeFocusOnTab: true
    Keys.onReturnPressed: row.opened()
    Keys.onEnterPressed: row.opened()
    Keys.onSpacePressed: row.opened()
    // The arrows walk the list.
    readonly property bool listRow: true
    Keys.onUpPressed: Keyboard.stepRow(row, -1)
    Keys.onDownPressed: Keyboard.stepRow(row, 1)
    FocusRing {
        shown: row.activeFocus
        cornerRadius: row.radius
    }

    HoverHandler { id: hover }
    TapHandler { onTapped: row.opened() }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 16
        spacing: 14
        AppText {
            Layout.preferredWidth: 44
            horizontalAlignment: Text.AlignHCenter
            text: row.rankText
            textStyle: AppText.Title
            font.pixelSize: row.rank <= 3 ? 26 : Theme.titleSize
            color: row.rank === 1 ? Theme.gold : row.rank === 2 ? Theme.silver
                 : row.rank === 3 ? Theme.bronze : Theme.textMuted
        }
        Avatar {
            initial: row.initial
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                Layout.fillWidth: true
                text: row.name
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            AppText {
                Layout.fillWidth: true
                text: row.gamesText
                textStyle: AppText.Caption
            }
        }
        ColumnLayout {
            spacing: 0
            AppText {
                Layout.alignment: Qt.AlignRight
                text: row.rating
                color: Theme.gold
                textStyle: AppText.Heading
                font.family: Theme.clockFont
            }
            AppText {
                Layout.alignment: Qt.AlignRight
                text: Strings.t("database.ratingPoints")
                textStyle: AppText.Caption
            }
        }
    }
}
