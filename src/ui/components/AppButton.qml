import QtQuick
import QtQuick.Controls.Basic
import Tablemark

// The shared button: primary (filled accent), secondary (subtle outline), ghost (text only) or
// danger (red tint); sizes sm, md, lg and icon (square).
Button {
    id: control
    property string variant: "primary"
    property string size: "md"
    property string tooltip: ""
    property color tint: variant === "danger" ? Theme.red : Theme.accent

    readonly property int heightForSize: size === "sm" ? 30 : size === "lg" ? 56 : size === "icon" ? 44 : 38

    focusPolicy: Qt.NoFocus
    implicitHeight: heightForSize
    implicitWidth: size === "icon" ? heightForSize : Math.max(heightForSize, contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: size === "lg" ? 28 : size === "sm" ? 10 : 16
    rightPadding: leftPadding
    opacity: enabled ? 1.0 : 0.4
    hoverEnabled: true
    Accessible.name: text.length > 0 ? text : tooltip

    ToolTip.visible: tooltip.length > 0 && hovered
    ToolTip.text: tooltip
    ToolTip.delay: 400

    contentItem: Text {
        text: control.text
        font.family: Theme.textFont
        font.pixelSize: control.size === "lg" ? 20 : control.size === "sm" ? 13 : control.size === "icon" ? 20 : 15
        font.weight: Font.DemiBold
        color: control.variant === "primary" ? Theme.white
             : control.variant === "danger" ? Theme.red
             : control.variant === "ghost" ? Theme.textMuted : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: control.size === "lg" ? Theme.radius : Theme.radiusSmall
        color: control.variant === "primary" ? (control.hovered ? Theme.accentDark : Theme.accent)
             : control.variant === "danger" ? Theme.red15
             : control.variant === "secondary" ? (control.hovered ? Theme.surfaceRaised : Theme.surface)
             : control.hovered ? Theme.surface : Theme.transparent
        border.width: control.variant === "secondary" || control.variant === "danger" ? 1 : 0
        border.color: control.variant === "danger" ? Theme.red : Theme.border
    }
}
