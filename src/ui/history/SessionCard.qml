import QtQuick
import QtQuick.Layouts
import Tablemark

// A finished tournament (or an ended cash night) in the history list: name and date with the unpaid sum, then players,
// pool, duration and rebuys. Pressing it opens the detail.
Rectangle {
    id: card
    required property string name
    required property string date
    required property string unpaidText
    required property int players
    required property string poolText
    required property string durationText
    required property int rebuys
    // A cash night: its buy-ins stand as the pool, and the club's take beside them.
    required property bool cash
    required property string takeText
    signal opened()

    objectName: "sessionCard"
    implicitHeight: column.implicitHeight + 28
    radius: Theme.radius
    color: hover.hovered ? Theme.surfaceRaised : Theme.surface
    border.color: Theme.border
    Accessible.role: Accessible.Button
    Accessible.name: card.name + " " + card.date
    Accessible.onPressAction: card.opened()
    activeFocusOnTab: true
    Keys.onReturnPressed: card.opened()
    Keys.onEnterPressed: card.opened()
    Keys.onSpacePressed: card.opened()
    // The arrows walk the list.
    readonly property bool listRow: true
    Keys.onUpPressed: Keyboard.stepRow(card, -1)
    Keys.onDownPressed: Keyboard.stepRow(card, 1)
    FocusRing {
        shown: card.activeFocus
        cornerRadius: card.radius
    }

    HoverHandler { id: hover }
    TapHandler { onTapped: card.opened() }

    ColumnLayout {
        id: column
        x: 18
        y: 14
        width: parent.width - 36
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppText {
                text: card.name
                font.weight: Font.Bold
                elide: Text.ElideRight
                Layout.maximumWidth: column.width * 0.6
            }
            AppText {
                Layout.fillWidth: true
                text: card.date
                color: Theme.textMuted
            }
            Badge {
                objectName: "sessionUnpaid"
                visible: card.unpaidText.length > 0
                text: card.unpaidText
                tone: Theme.red
            }
        }
        RowLayout {
            spacing: 22
            AppText {
                text: Strings.t("history.players") + ": " + card.players
                textStyle: AppText.Label
            }
            Row {
                AppText {
                    text: (card.cash ? Strings.t("history.cashBuyIns") : Strings.t("history.pool")) + ": "
                    textStyle: AppText.Label
                }
                AppText {
                    text: card.poolText
                    textStyle: AppText.Label
                    color: Theme.gold
                    font.family: Theme.clockFont
                }
            }
            AppText {
                text: Strings.t("history.duration") + ": " + card.durationText
                textStyle: AppText.Label
            }
            AppText {
                visible: card.cash
                text: Strings.t("cashFloor.take") + ": " + card.takeText
                textStyle: AppText.Label
                color: Theme.accent
            }
            AppText {
                visible: card.rebuys > 0
                text: Strings.t("history.totalRebuys") + ": " + card.rebuys
                textStyle: AppText.Label
            }
        }
    }
}
