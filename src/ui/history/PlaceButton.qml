import QtQuick
import QtQuick.Controls.Basic
import Tablemark

// A small square place button of the finish dialog: free, this player's (ringed, gold, silver or
// bronze for the medals) or another player's (greyed).
Button {
    id: control
    property int place: 1
    // Whose row the button stands in, so each button has a name of its own.
    property string playerName: ""
    // 0 free, 1 this player's, 2 another player's.
    property int state_: 0
    readonly property color ring: place === 1 ? Theme.gold
                                : place === 2 ? Theme.silver
                                : place === 3 ? Theme.bronze : Theme.accent

    focusPolicy: Qt.NoFocus
    enabled: state_ !== 2
    implicitWidth: 36
    implicitHeight: 36
    opacity: enabled ? 1.0 : 0.35
    text: String(place)
    Accessible.name: playerName + ": " + Strings.t("history.finishPosition") + " " + place
    Accessible.checkable: true
    Accessible.checked: state_ === 1
    Accessible.onPressAction: if (enabled) clicked()

    contentItem: AppText {
        text: control.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.clockFont
        font.weight: Font.DemiBold
        color: control.state_ === 1 ? control.ring : Theme.text
    }
    background: Rectangle {
        radius: 6
        color: control.state_ === 1 ? Qt.rgba(control.ring.r, control.ring.g, control.ring.b, 0.18)
                                    : control.hovered ? Theme.surfaceRaised : Theme.surface
        border.width: control.state_ === 1 ? 2 : 1
        border.color: control.state_ === 1 ? control.ring : Theme.border
    }
}
