import QtQuick
import QtQuick.Layouts
import Tablemark

// A database player in the list: initial, name, nickname and phone; rating, games and result.
Rectangle {
    id: row
    property string playerId
    property string name
    property string nickname
    property string phone
    property string initial
    property int rating
    property string gamesText
    property string netText
    property int netTone
    signal opened()
    signal removeRequested()

    objectName: "dbPlayerRow"
    implicitHeight: 62
    radius: Theme.radiusSmall
    color: hover.hovered ? Theme.surfaceRaised : Theme.transparent
    Accessible.role: Accessible.Button
    Accessible.name: row.name
    Accessible.onPressAction: row.opened()
    activeFocusOnTab: true
    Keys.onReturnPressed: row.opened()
    Keys.onEnterPressed: row.opened()
    Keys.onSpacePressed: row.opened()
    Keys.onDeletePressed: row.removeRequested()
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
        anchors.rightMargin: 8
        spacing: 12
        Avatar {
            initial: row.initial
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AppText {
                    text: row.name
                    font.weight: Font.DemiBold
                }
                AppText {
                    visible: row.nickname.length > 0
                    text: row.nickname
                    color: Theme.textMuted
                }
                Item { Layout.fillWidth: true }
            }
            AppText {
                Layout.fillWidth: true
                visible: row.phone.length > 0
                text: row.phone
                textStyle: AppText.Caption
            }
        }
        Item {
            Layout.preferredWidth: 72
            implicitHeight: ratingBadge.implicitHeight
            Badge {
                id: ratingBadge
                anchors.right: parent.right
                visible: row.rating > 0
                text: row.rating
                tone: Theme.gold
                iconName: "trophy"
            }
        }
        AppText {
            Layout.preferredWidth: 70
            horizontalAlignment: Text.AlignRight
            text: row.gamesText
            textStyle: AppText.Label
        }
        AppText {
            Layout.preferredWidth: 110
            horizontalAlignment: Text.AlignRight
            text: row.netText
            color: Theme.toneColor(row.netTone)
            font.family: Theme.clockFont
            font.weight: Font.DemiBold
        }
        AppButton {
            objectName: "removeDbPlayer"
            opacity: hover.hovered ? 1 : 0
            variant: AppButton.Ghost
            size: AppButton.Small
            iconName: "x"
            tooltip: Strings.t("database.deletePlayer")
            onClicked: row.removeRequested()
        }
    }
}
