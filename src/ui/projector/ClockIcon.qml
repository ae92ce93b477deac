import QtQuick
import Tablemark

// A thin outline clock face.
Item {
    id: icon
    property real size: 64
    property color color: Theme.projectorIcon
    readonly property real stroke: Math.max(2, size / 32)

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: icon.color
        border.width: icon.stroke
    }
    Rectangle {  // hour hand, pointing to twelve
        width: icon.stroke
        height: icon.size * 0.28
        x: (icon.size - width) / 2
        y: icon.size / 2 - height
        color: icon.color
        antialiasing: true
    }
    Rectangle {  // minute hand, pointing to three
        width: icon.size * 0.22
        height: icon.stroke
        x: icon.size / 2
        y: (icon.size - height) / 2
        color: icon.color
        antialiasing: true
    }
}
