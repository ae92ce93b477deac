import QtQuick
import Tablemark

// A caption in the accent colour over a large white value, with a short rule under it.
Column {
    id: block
    property real unit: 1
    property string caption: ""
    property string value: ""
    property color accent: Theme.projectorGreen
    property color captionColor: Qt.rgba(accent.r, accent.g, accent.b, 0.8)
    property color valueColor: Theme.white
    property real valueSize: 56
    property bool rule: true

    spacing: 4 * unit
    Text {
        text: block.caption
        color: block.captionColor
        font.family: Theme.textFont
        font.pixelSize: 20 * block.unit
        font.letterSpacing: 3 * block.unit
        font.capitalization: Font.AllUppercase
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
    Text {
        visible: block.value.length > 0
        text: block.value
        color: block.valueColor
        font.family: Theme.clockFont
        font.pixelSize: block.valueSize * block.unit
        font.bold: true
        textFormat: Text.PlainText
    }
    Rectangle {
        visible: block.rule
        width: 60 * block.unit
        height: Math.max(1, 2 * block.unit)
        color: Qt.rgba(block.accent.r, block.accent.g, block.accent.b, 0.15)
    }
}
