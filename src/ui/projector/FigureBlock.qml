import QtQuick
import Tablemark

// A caption over a figure, and a second figure under it when there is one ("32 400", "81 BB").
Column {
    id: block
    property real unit: 1
    property string caption: ""
    property string value: ""
    property string second: ""
    property color captionColor: Theme.projectorRoomText
    property color valueColor: Theme.white
    property int alignment: Text.AlignLeft

    spacing: 2 * unit
    RoomCaption {
        width: block.width
        unit: block.unit
        horizontalAlignment: block.alignment
        text: block.caption
        color: block.captionColor
    }
    RoomFigure {
        width: block.width
        unit: block.unit
        visible: block.value.length > 0
        horizontalAlignment: block.alignment
        text: block.value
        color: block.valueColor
    }
    RoomFigure {
        width: block.width
        unit: block.unit
        visible: block.second.length > 0
        horizontalAlignment: block.alignment
        text: block.second
        color: Theme.projectorRoomText
    }
}
