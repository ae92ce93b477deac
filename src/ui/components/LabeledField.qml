import QtQuick
import QtQuick.Controls.Basic
import Tablemark

// A label above a text or number input.
Column {
    id: field
    property string label
    property alias text: input.text
    property alias placeholderText: input.placeholderText
    property alias validator: input.validator
    property alias inputMethodHints: input.inputMethodHints
    signal edited(string text)

    spacing: 6
    Text {
        text: field.label
        color: Theme.textMuted
        font.family: Theme.textFont
        font.pixelSize: 12
    }
    TextField {
        id: input
        width: field.width
        color: Theme.text
        placeholderTextColor: Theme.textFaint
        font.family: Theme.textFont
        font.pixelSize: 14
        Accessible.name: field.label
        background: Rectangle {
            radius: Theme.radiusSmall
            color: Theme.background
            border.color: input.activeFocus ? Theme.accent : Theme.border
        }
        onTextEdited: field.edited(text)
    }
}
