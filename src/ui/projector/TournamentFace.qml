pragma ComponentBehavior: Bound
import QtQuick
import Tablemark

// The tournament on the room's screen: title, players and registration on the left, the ring
// clock with the blinds in the centre, break, stack and prizes on the right. Laid out for
// 1920 × 1080 and scaled to the window.
Item {
    id: face
    property ProjectorView view
    readonly property projectorContent c: view.content
    readonly property real unit: Math.min(width / 1920, height / 1080)
    readonly property color accent: c.accent

    ProjectorBackdrop {
        anchors.fill: parent
        picture: face.view.picture
        glow: face.view.ringColor
        glowCentre: Qt.point(face.width / 2, stage.y + ring.y + ring.height / 2)
    }

    // Laid out on a 16:9 stage in the middle of the window, so a tall or wide window (the half
    // screen, a small picture in picture) keeps the figures together.
    Item {
        id: stage
        anchors.centerIn: parent
        width: 1920 * face.unit
        height: 1080 * face.unit

        Text {
            objectName: "projectorTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36 * face.unit
            width: stage.width - 160 * face.unit
            horizontalAlignment: Text.AlignHCenter
            // A long name shrinks to half the size before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(8, 32 * face.unit)
            elide: Text.ElideRight
            text: face.c.title
            color: face.accent
            style: Text.Raised
            styleColor: Qt.rgba(face.accent.r, face.accent.g, face.accent.b, 0.35)
            font.family: Theme.textFont
            font.pixelSize: 64 * face.unit
            font.bold: true
            textFormat: Text.PlainText
        }

        // Left: round, players, rebuys, add-ons, registration, the purchase types.
        Column {
            objectName: "projectorLeft"
            x: 80 * face.unit
            y: 170 * face.unit
            width: 430 * face.unit
            spacing: 18 * face.unit
            FigureBlock { unit: face.unit; accent: face.accent; caption: Captions.fixedCaption("projector.round"); value: face.c.round }
            FigureBlock { unit: face.unit; accent: face.accent; caption: Captions.fixedCaption("projector.totalPlayers"); value: face.c.totalEntries }
            FigureBlock { unit: face.unit; accent: face.accent; caption: Captions.fixedCaption("projector.playersIn"); value: face.c.playersIn }
            FigureBlock { visible: face.c.rebuys.length > 0; unit: face.unit; accent: face.accent; caption: Captions.fixedCaption("projector.rebuys"); value: face.c.rebuys }
            FigureBlock { visible: face.c.addons.length > 0; unit: face.unit; accent: face.accent; caption: Captions.fixedCaption("projector.addons"); value: face.c.addons }
            FigureBlock {
                objectName: "projectorLateReg"
                visible: face.c.lateReg.length > 0
                unit: face.unit; accent: face.accent
                captionColor: Theme.projectorYellow
                caption: Captions.fixedCaption("projector.lateReg")
                value: face.c.lateReg
            }
            FigureBlock {
                objectName: "projectorRegClosed"
                visible: face.c.registrationClosed
                unit: face.unit; accent: face.accent
                captionColor: Theme.projectorRed
                caption: Captions.fixedCaption("projector.regClosed")
                rule: false
            }
            Column {
                visible: face.c.types.length > 0
                spacing: 8 * face.unit
                Repeater {
                    model: face.c.types
                    delegate: Row {
                        id: typeRow
                        required property var modelData
                        spacing: 10 * face.unit
                        Rectangle {
                            width: 30 * face.unit
                            height: 30 * face.unit
                            radius: 6 * face.unit
                            color: typeRow.modelData.isAddon ? Theme.projectorBlue : Theme.projectorGreen
                            Text {
                                anchors.centerIn: parent
                                text: typeRow.modelData.isAddon ? "A" : "R"
                                color: Theme.white
                                font.family: Theme.textFont
                                font.pixelSize: 18 * face.unit
                                font.bold: true
                            }
                        }
                        Text {
                            width: 170 * face.unit
                            elide: Text.ElideRight
                            text: typeRow.modelData.name
                            color: Theme.white
                            font.family: Theme.textFont
                            font.pixelSize: 24 * face.unit
                            textFormat: Text.PlainText
                        }
                        Text {
                            text: typeRow.modelData.price + "  ·  " + typeRow.modelData.chips
                            color: Theme.projectorGrey
                            font.family: Theme.clockFont
                            font.pixelSize: 22 * face.unit
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }

        // Centre: the ring clock and the blinds.
        RingClock {
            id: ring
            anchors.horizontalCenter: parent.horizontalCenter
            y: 118 * face.unit
            // The countdown stands at least 15 % of the window's height.
            unit: face.unit * 1.55
            accent: face.accent
            ringColor: face.view.ringColor
            progress: face.view.progress
            clockText: face.view.clockText
            tone: face.view.tone
        }
        Column {
            objectName: "projectorCentre"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: ring.bottom
            anchors.topMargin: 8 * face.unit
            spacing: 2 * face.unit
            width: 900 * face.unit
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: face.c.centre === 0
                text: Captions.fixedCaption("projector.blinds")
                color: Qt.rgba(face.accent.r, face.accent.g, face.accent.b, 0.8)
                font.family: Theme.textFont
                font.pixelSize: 22 * face.unit
                font.letterSpacing: 3 * face.unit
                font.capitalization: Font.AllUppercase
                textFormat: Text.PlainText
            }
            Text {
                objectName: "projectorBlinds"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: face.c.centre === 2 ? Captions.fixedCaption("projector.regClose")
                    : face.c.centre === 1 ? Captions.fixedCaption("projector.break")
                    : face.c.blinds
                color: face.c.centre === 2 ? Theme.projectorBlue
                     : face.c.centre === 1 ? Theme.projectorYellow : Theme.white
                font.family: face.c.centre === 0 ? Theme.clockFont : Theme.textFont
                font.pixelSize: (face.c.centre === 0 ? 84 : 72) * face.unit
                font.bold: true
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: text.length > 0
                text: face.c.centre === 2 ? Captions.fixedCaption("projector.addonsAvailable") : face.c.ante
                color: face.c.centre === 2 ? Theme.projectorBlue : Theme.projectorGrey
                font.family: Theme.textFont
                font.pixelSize: 36 * face.unit
                textFormat: Text.PlainText
            }
            Text {
                objectName: "projectorNext"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: text.length > 0
                text: face.c.next + (face.c.nextAnte.length > 0 ? "   " + face.c.nextAnte : "")
                color: Theme.projectorGrey
                font.family: Theme.textFont
                font.pixelSize: 30 * face.unit
                textFormat: Text.PlainText
            }
        }

        // Right: prizes when finalised, else the next break, stack, chips and the pool.
        Column {
            objectName: "projectorRight"
            anchors.right: parent.right
            anchors.rightMargin: 80 * face.unit
            y: 170 * face.unit
            width: 440 * face.unit
            spacing: 18 * face.unit
            Column {
                visible: face.c.prizesShown
                spacing: 10 * face.unit
                FigureBlock { unit: face.unit; accent: face.accent; caption: Captions.fixedCaption("projector.prizes"); rule: false }
                Repeater {
                    model: face.c.prizes
                    delegate: Row {
                        id: prizeRow
                        required property var modelData
                        spacing: 20 * face.unit
                        Text {
                            width: 170 * face.unit
                            text: prizeRow.modelData.place
                            color: prizeRow.modelData.rank === 1 ? Theme.projectorYellow
                                 : prizeRow.modelData.rank === 2 ? Theme.projectorSilver : Theme.projectorGrey
                            font.family: Theme.textFont
                            font.pixelSize: 32 * face.unit
                            font.bold: prizeRow.modelData.rank === 1
                            textFormat: Text.PlainText
                        }
                        Text {
                            text: prizeRow.modelData.amount
                            color: Theme.white
                            font.family: Theme.clockFont
                            font.pixelSize: 34 * face.unit
                            font.bold: true
                            textFormat: Text.PlainText
                        }
                    }
                }
                Rectangle { width: 400 * face.unit; height: Math.max(1, 2 * face.unit); color: Qt.rgba(face.accent.r, face.accent.g, face.accent.b, 0.2) }
            }
            FigureBlock { visible: !face.c.prizesShown; unit: face.unit; accent: face.accent; caption: Captions.fixedCaption("projector.nextBreak"); value: face.c.nextBreak }
            FigureBlock { visible: !face.c.prizesShown; unit: face.unit; accent: face.accent; caption: Captions.fixedCaption("projector.avgStack"); value: face.c.avgStack }
            FigureBlock { visible: !face.c.prizesShown; unit: face.unit; accent: face.accent; caption: Captions.fixedCaption("projector.chipCount"); value: face.c.chips }
            FigureBlock {
                objectName: "projectorPot"
                unit: face.unit; accent: face.accent
                caption: face.c.prizesShown ? Captions.fixedCaption("projector.totalPot") : face.c.potCaption
                value: face.c.pot
                valueSize: 72
                valueColor: face.accent
                rule: false
            }
        }
    }
}
