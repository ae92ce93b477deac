pragma ComponentBehavior: Bound
import QtQuick
import Tablemark

// The cash game on the room's screen, laid out for 1920 × 1080 and scaled to the window: the
// session time, the blinds, the players and the break, with the same sizes as the tournament's.
Item {
    id: face
    property ProjectorView view
    readonly property projectorContent c: view.content
    // Never nothing: a window not yet sized would ask for fonts of no size.
    readonly property real unit: Math.max(0.1, Math.min(width / 1920, height / 1080))
    readonly property color accent: c.accent
    readonly property color tint: Theme.roomTint(accent)
    function caption(key) { return Captions.fixedCaption(key, face.c.language) }
    // The waiting lists and the calls take the right of the screen while there are any.
    readonly property bool side: c.waitLists.length > 0 || c.cashCalls.length > 0
    readonly property real mainWidth: (side ? 1180 : 1920) * unit

    ProjectorBackdrop {
        anchors.fill: parent
        picture: face.view.picture
        glow: face.accent
        glowSizes: [600]
        glowStrengths: [0.12]
    }

    Item {
        id: stage
        anchors.centerIn: parent
        width: 1920 * face.unit
        height: 1080 * face.unit
        readonly property real margin: 56 * face.unit

        RoomHeader {
            x: stage.margin
            y: 20 * face.unit
            width: stage.width - 2 * stage.margin
            unit: face.unit
            title: face.caption("projector.cashGame")
            timeOfDay: face.c.timeOfDay
            color: face.tint
        }
        Item {
            y: 106 * face.unit
            width: face.mainWidth
            height: 56 * face.unit
            RoomCaption {
                objectName: "projectorCashBreak"
                anchors.centerIn: parent
                visible: !face.c.paused
                unit: face.unit
                text: face.c.onBreak ? face.caption("projector.break") : face.caption("projector.sessionTime")
                color: face.c.onBreak ? Theme.projectorYellow : face.tint
            }
            PausedWord {
                anchors.centerIn: parent
                visible: face.c.paused
                unit: face.unit
                word: face.caption("projector.paused")
            }
        }
        Text {
            objectName: "projectorSession"
            readonly property string roomRole: "countdown"
            Accessible.role: Accessible.StaticText
            Accessible.name: face.caption("projector.sessionTime") + " " + text
            y: 166 * face.unit
            width: face.mainWidth
            height: 240 * face.unit
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: face.c.sessionTime
            color: face.c.paused ? Theme.projectorRoomDim : Theme.white
            font.family: Theme.clockFont
            font.pixelSize: (face.side ? 230 : 310) * face.unit
            font.bold: true
            textFormat: Text.PlainText
        }
        RoomCaption {
            y: 430 * face.unit
            width: face.mainWidth
            horizontalAlignment: Text.AlignHCenter
            unit: face.unit
            text: face.caption("projector.blinds")
            color: face.tint
        }
        Text {
            objectName: "projectorCashBlinds"
            readonly property string roomRole: "blinds"
            x: stage.margin
            y: 480 * face.unit
            width: face.mainWidth - 2 * stage.margin
            height: 150 * face.unit
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: face.c.cashBlinds
            color: Theme.white
            font.family: Theme.textFont
            font.pixelSize: 140 * face.unit
            font.bold: true
            textFormat: Text.PlainText
        }
        Row {
            x: (face.mainWidth - width) / 2
            y: 684 * face.unit
            spacing: (face.side ? 40 : 120) * face.unit
            FigureBlock {
                width: 520 * face.unit; unit: face.unit; alignment: Text.AlignHCenter
                captionColor: face.tint
                caption: face.caption("projector.players")
                value: face.c.playersIn
            }
            FigureBlock {
                visible: face.c.toBreak.length > 0
                width: 520 * face.unit; unit: face.unit; alignment: Text.AlignHCenter
                captionColor: face.tint
                caption: face.caption("projector.nextBreakIn")
                value: face.c.toBreak
            }
            FigureBlock {
                visible: face.c.breakLeft.length > 0
                width: 520 * face.unit; unit: face.unit; alignment: Text.AlignHCenter
                captionColor: Theme.projectorYellow
                caption: face.caption("projector.break")
                value: face.c.breakLeft
            }
        }
        // Who is called to a table, then each game's waiting list.
        Column {
            objectName: "projectorCashSide"
            visible: face.side
            x: 1220 * face.unit
            y: 120 * face.unit
            width: stage.width - x - stage.margin
            spacing: 18 * face.unit
            Repeater {
                model: face.c.cashCalls
                delegate: Rectangle {
                    id: call
                    required property string modelData
                    width: parent.width
                    height: callText.implicitHeight + 24 * face.unit
                    radius: 16 * face.unit
                    color: Theme.projectorYellow
                    Text {
                        id: callText
                        objectName: "projectorCashCall"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        anchors.centerIn: parent
                        width: parent.width - 32 * face.unit
                        text: call.modelData
                        color: Theme.black
                        font.family: Theme.textFont
                        font.pixelSize: 50 * face.unit
                        font.bold: true
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }
            RoomCaption {
                visible: face.c.waitLists.length > 0
                unit: face.unit
                text: face.caption("projector.waitingList")
                color: face.tint
            }
            Repeater {
                model: face.c.waitLists
                delegate: Column {
                    id: list
                    required property var modelData
                    width: parent.width
                    spacing: 6 * face.unit
                    Text {
                        text: list.modelData.game
                        color: face.accent
                        font.family: Theme.textFont
                        font.pixelSize: 44 * face.unit
                        font.bold: true
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "projectorWaitNames"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: list.modelData.game + ": " + text
                        width: parent.width
                        text: list.modelData.names
                        color: Theme.white
                        font.family: Theme.textFont
                        font.pixelSize: 38 * face.unit
                        wrapMode: Text.Wrap
                        maximumLineCount: 4
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                }
            }
        }
        MessageStrip {
            x: stage.margin
            y: 990 * face.unit
            width: stage.width - 2 * stage.margin
            unit: face.unit
            message: face.c.message
            accent: face.accent
        }
    }
}
