import QtQuick
import Tablemark

// The cash game on the room's screen: the session time, the blinds, the players and the break.
Item {
    id: face
    property ProjectorView view
    readonly property projectorContent c: view.content
    readonly property real unit: Math.min(width / 1920, height / 1080)
    readonly property color accent: c.accent

    ProjectorBackdrop {
        anchors.fill: parent
        picture: face.view.picture
        glow: face.accent
        glowSizes: [600]
        glowStrengths: [0.12]
    }

    Column {
        anchors.centerIn: parent
        spacing: 24 * face.unit
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Captions.fixedCaption("projector.cashGame")
            color: face.accent
            font.family: Theme.textFont
            font.pixelSize: 64 * face.unit
            font.bold: true
        }
        Text {
            objectName: "projectorCashBreak"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: face.c.onBreak
            text: Captions.fixedCaption("projector.break")
            color: Theme.projectorYellow
            opacity: Theme.oddSecond(face.c.sessionTime) ? 0.6 : 1
            font.family: Theme.textFont
            font.pixelSize: 72 * face.unit
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Captions.fixedCaption("projector.sessionTime")
            color: Qt.rgba(face.accent.r, face.accent.g, face.accent.b, 0.8)
            font.family: Theme.textFont
            font.pixelSize: 28 * face.unit
            font.letterSpacing: 3 * face.unit
            font.capitalization: Font.AllUppercase
        }
        Text {
            objectName: "projectorSession"
            Accessible.role: Accessible.StaticText
            Accessible.name: Captions.fixedCaption("projector.sessionTime") + " " + text
            anchors.horizontalCenter: parent.horizontalCenter
            text: face.c.sessionTime
            color: Theme.white
            font.family: Theme.clockFont
            font.pixelSize: 200 * face.unit
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Captions.fixedCaption("projector.blinds") + "  " + face.c.cashBlinds
            color: Theme.white
            font.family: Theme.clockFont
            font.pixelSize: 64 * face.unit
            font.bold: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 100 * face.unit
            FigureBlock { unit: face.unit; accent: face.accent; caption: Captions.fixedCaption("projector.players"); value: face.c.playersIn; rule: false }
            FigureBlock {
                visible: face.c.toBreak.length > 0
                unit: face.unit; accent: face.accent
                caption: Captions.fixedCaption("projector.nextBreakIn")
                value: face.c.toBreak
                rule: false
            }
            FigureBlock {
                visible: face.c.breakLeft.length > 0
                unit: face.unit; accent: face.accent
                captionColor: Theme.projectorYellow
                caption: Captions.fixedCaption("projector.break")
                value: face.c.breakLeft
                rule: false
            }
        }
    }
}
