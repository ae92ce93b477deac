import QtQuick
import QtQuick.Controls.Basic
import Tablemark

// The windows' tooltip: a short text on a raised panel, shown after a moment's hover.
ToolTip {
    id: tip
    delay: 400
    contentItem: AppText {
        text: tip.text
        textStyle: AppText.Label
        color: Theme.text
    }
    background: Rectangle {
        color: Theme.surfaceRaised
        radius: Theme.radiusSmall
        border.color: Theme.border
    }
}
