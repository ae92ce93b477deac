import QtQuick
import Tablemark

// A caption on the room's screen: upper case, at least 2.5 % of the screen's height, wrapping
// onto a second line rather than being cut.
Text {
    property real unit: 1
    readonly property string roomRole: "caption"
    font.family: Theme.textFont
    font.pixelSize: 40 * unit
    font.weight: Font.DemiBold
    font.letterSpacing: 1 * unit
    font.capitalization: Font.AllUppercase
    wrapMode: Text.WordWrap
    maximumLineCount: 2
    lineHeight: 0.9
    elide: Text.ElideRight
    textFormat: Text.PlainText
}
