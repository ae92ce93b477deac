import QtQuick
import Tablemark

// The keyboard's mark on a control: an accent outline just outside it, shown while the control
// has the keyboard from Tab or the arrows (not after a click). Placed inside the control's
// background, which it surrounds.
Rectangle {
    property bool shown: false
    property real cornerRadius: Theme.radiusSmall

    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius + 3
    color: Theme.transparent
    border.width: 2
    border.color: Theme.accent
    visible: shown
}
