import QtQuick
import QtQuick.Controls.Basic
import Tablemark

// The shared button: primary (filled accent), secondary (subtle outline), ghost (text only) or
// danger (red tint); sizes small, medium, large and icon-only (square). An icon from the icon set
// may stand before the text.
Button {
    id: control
    enum Variant { Primary, Secondary, Ghost, Danger }
    enum Size { Small, Medium, Large, IconOnly }
    property int variant: AppButton.Primary
    property int size: AppButton.Medium
    property string iconName: ""
    property string tooltip: ""
    // The keys that do the same, added to the tooltip ("Space", "Ctrl+Z").
    property string shortcutText: ""

    readonly property int heightForSize: size === AppButton.Small ? 30
                                       : size === AppButton.Large ? 56
                                       : size === AppButton.IconOnly ? 44 : 38
    // The text and icon colour; a caller may tint a button of its own.
    property color foreground: variant === AppButton.Primary ? Theme.textOnAccent
                                      : variant === AppButton.Danger ? Theme.red
                                      : variant === AppButton.Ghost ? Theme.textMuted : Theme.text

    // Tab reaches it; a click leaves the keyboard where it was (a text field keeps typing).
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()
    implicitHeight: heightForSize
    implicitWidth: size === AppButton.IconOnly ? heightForSize
                 : Math.max(heightForSize, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: size === AppButton.Large ? 28 : size === AppButton.Small ? 10 : 16
    rightPadding: leftPadding
    opacity: enabled ? 1.0 : 0.4
    hoverEnabled: true
    Accessible.name: text.length > 0 ? text : tooltip
    // Screen readers and automation press it like a click.
    Accessible.onPressAction: if (enabled) clicked()

    AppToolTip {
        visible: (control.tooltip.length > 0 || control.shortcutText.length > 0) && control.hovered
        text: control.shortcutText.length === 0 ? control.tooltip
            : control.tooltip.length === 0 ? control.shortcutText
            : control.tooltip + " · " + control.shortcutText
    }

    contentItem: ButtonContent {
        iconName: control.iconName
        text: control.text
        color: control.foreground
        iconSize: control.size === AppButton.Large ? 22 : 18
        textSize: control.size === AppButton.Large ? 20
                : control.size === AppButton.Small ? Theme.labelSize : Theme.bodySize
    }

    background: Rectangle {
        radius: control.size === AppButton.Large ? Theme.radius : Theme.radiusSmall
        color: control.variant === AppButton.Primary ? (control.hovered ? Theme.accentDark : Theme.accent)
             : control.variant === AppButton.Danger ? Theme.red15
             : control.variant === AppButton.Secondary ? (control.hovered ? Theme.surfaceRaised : Theme.surface)
             : control.hovered ? Theme.surface : Theme.transparent
        border.width: control.variant === AppButton.Secondary || control.variant === AppButton.Danger ? 1 : 0
        border.color: control.variant === AppButton.Danger ? Theme.red : Theme.border
        FocusRing {
            shown: control.visualFocus
            cornerRadius: parent.radius
        }
    }
}
