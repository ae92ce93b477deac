import QtQuick
import Tablemark

// The top line of the room's screen: the event's name (shrunk to fit on one line or two, never
// below a caption's size) and the time of day.
Item {
    id: header
    property real unit: 1
    property string title: ""
    property string timeOfDay: ""
    property color color: Theme.white
    height: 84 * unit

    // A long name shrinks, then takes a second line, and only then is cut.
    Text {
        objectName: "projectorTitle"
        readonly property string roomRole: "title"
        anchors.left: parent.left
        anchors.right: clock.left
        anchors.rightMargin: 40 * header.unit
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.ceil(40 * header.unit)
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.9
        text: header.title
        color: header.color
        font.family: Theme.textFont
        font.pixelSize: 60 * header.unit
        font.bold: true
        textFormat: Text.PlainText
    }
    Text {
        id: clock
        objectName: "projectorTimeOfDay"
        readonly property string roomRole: "figure"
        anchors.right: parent.right
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        text: header.timeOfDay
        color: Theme.projectorRoomText
        font.family: Theme.clockFont
        font.pixelSize: 76 * header.unit
        font.bold: true
        textFormat: Text.PlainText
    }
}
