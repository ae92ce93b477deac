pragma ComponentBehavior: Bound
import QtQuick
import Tablemark

// The bottom third of the room's screen while there are seats to tell: the latest moves and
// newcomers' seats ("Іван Петров → стіл 3, місце 7"), or before the start everyone's seat by
// name, a page at a time, in three columns of five.
Column {
    id: panel
    property real unit: 1
    // 1 the latest moves, 2 everyone's seat.
    property int kind: 0
    property var rows: []
    property string pageText: ""
    property string caption: ""
    property color tint: Theme.white

    RoomCaption {
        objectName: "projectorSeatCaption"
        width: parent.width
        height: 48 * panel.unit
        unit: panel.unit
        maximumLineCount: 1
        text: panel.caption + (panel.pageText.length > 0 ? "   " + panel.pageText : "")
        color: panel.kind === 1 ? Theme.projectorYellow : panel.tint
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Grid {
        objectName: "projectorSeats"
        columns: 3
        flow: Grid.TopToBottom
        rows: 5
        columnSpacing: 40 * panel.unit
        Repeater {
            model: panel.rows
            delegate: Item {
                id: line
                required property var modelData
                width: (panel.width - 80 * panel.unit) / 3
                height: 50 * panel.unit
                Accessible.role: Accessible.StaticText
                Accessible.name: line.modelData.name + " → " + line.modelData.place
                RoomCaption {
                    anchors.left: parent.left
                    anchors.right: place.left
                    anchors.rightMargin: 16 * panel.unit
                    anchors.verticalCenter: parent.verticalCenter
                    unit: panel.unit
                    font.pixelSize: 34 * panel.unit
                    font.capitalization: Font.MixedCase
                    maximumLineCount: 1
                    text: line.modelData.name + (panel.kind === 1 ? "  →" : "")
                    color: Theme.white
                }
                RoomCaption {
                    id: place
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    unit: panel.unit
                    font.pixelSize: 34 * panel.unit
                    font.capitalization: Font.MixedCase
                    maximumLineCount: 1
                    text: line.modelData.place
                    color: panel.kind === 1 ? Theme.projectorYellow : Theme.projectorRoomText
                }
            }
        }
    }
}
