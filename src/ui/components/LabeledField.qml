import QtQuick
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
    AppText {
        text: field.label
        textStyle: AppText.Caption
    }
    AppTextField {
        id: input
        width: field.width
        Accessible.name: field.label
        onTextEdited: field.edited(text)
    }
}
