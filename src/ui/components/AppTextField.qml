import QtQuick
import QtQuick.Controls.Basic
import Tablemark

// The one text input of the windows. Escape and Enter give the keys back to the screen when
// the field has nothing to do with them.
TextField {
    id: field
    property bool figures: false

    implicitHeight: 38
    color: Theme.text
    placeholderTextColor: Theme.textFaint
    selectionColor: Theme.accent
    font.family: figures ? Theme.clockFont : Theme.textFont
    font.pixelSize: Theme.labelSize + 1
    Accessible.name: placeholderText
    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.background
        border.color: field.activeFocus ? Theme.accent : Theme.border
    }
}
