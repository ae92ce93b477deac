import QtQuick
import QtQuick.Layouts
import Tablemark

// One offer of the command palette: the action, the player it is for, why it cannot be done now
// (greyed), and the keys that do the same.
Rectangle {
    id: offer
    required property int index
    required property string title
    required property string player
    required property string shortcut
    required property string refusal
    required property bool allowed
    signal chosen(int row)

    objectName: "paletteOffer"
    height: 44
    radius: Theme.radiusSmall
    color: ListView.isCurrentItem ? Theme.accent15 : Theme.transparent
    Accessible.role: Accessible.Button
    Accessible.name: title + (player.length > 0 ? " " + player : "")
                     + (refusal.length > 0 ? " — " + refusal : "")
    Accessible.onPressAction: offer.chosen(offer.index)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10
        AppText {
            text: offer.title
            color: offer.allowed ? Theme.text : Theme.textFaint
            font.weight: Font.DemiBold
        }
        AppText {
            Layout.fillWidth: true
            text: offer.player
            color: offer.allowed ? Theme.accent : Theme.textFaint
            elide: Text.ElideRight
        }
        AppText {
            Layout.maximumWidth: 260
            visible: !offer.allowed
            text: offer.refusal
            color: Theme.textFaint
            elide: Text.ElideRight
        }
        AppText {
            visible: offer.shortcut.length > 0
            text: offer.shortcut
            color: Theme.textMuted
            font.family: Theme.clockFont
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: offer.chosen(offer.index)
    }
}
