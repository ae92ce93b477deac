import QtQuick
import Tablemark

// Shown on the projector while there is no current level to display: the time of day, a clock
// and a word to the floor, and the floor's message when there is one.
Rectangle {
    id: empty
    property ProjectorView view
    readonly property projectorContent c: view.content
    // Never nothing: a window not yet sized would ask for fonts of no size.
    readonly property real unit: Math.max(0.1, Math.min(width / 1920, height / 1080))
    color: Theme.projectorPage

    RoomHeader {
        x: (empty.width - 1920 * empty.unit) / 2 + 56 * empty.unit
        y: (empty.height - 1080 * empty.unit) / 2 + 20 * empty.unit
        width: (1920 - 112) * empty.unit
        unit: empty.unit
        title: Captions.fixedCaption("brand.title", empty.c.language)
        timeOfDay: empty.c.timeOfDay
        color: Theme.roomTint(empty.c.accent)
    }
    Column {
        anchors.centerIn: parent
        spacing: 32 * empty.unit

        ClockIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 160 * empty.unit
        }
        Text {
            objectName: "emptyStructureCaption"
            readonly property string roomRole: "caption"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Captions.fixedCaption("projector.noLevels", empty.c.language)
            color: Theme.projectorRoomText
            font.family: Theme.textFont
            font.pixelSize: 56 * empty.unit
            textFormat: Text.PlainText
        }
    }
    MessageStrip {
        x: (empty.width - 1920 * empty.unit) / 2 + 56 * empty.unit
        y: (empty.height - 1080 * empty.unit) / 2 + 990 * empty.unit
        width: (1920 - 112) * empty.unit
        unit: empty.unit
        message: empty.c.message
        accent: empty.c.accent
    }
}
