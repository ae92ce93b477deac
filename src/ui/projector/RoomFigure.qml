import QtQuick
import Tablemark

// A figure on the room's screen: at least 5 % of the screen's height. A figure wider than its
// place shrinks, never below that.
Text {
    property real unit: 1
    property real size: 76
    readonly property string roomRole: "figure"
    color: Theme.white
    font.family: Theme.textFont
    font.pixelSize: size * unit
    font.bold: true
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.ceil(75 * unit)
    lineHeight: 0.9
    textFormat: Text.PlainText
}
