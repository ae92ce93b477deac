pragma ComponentBehavior: Bound
import QtQuick
import Tablemark

// The tournament on the room's screen, laid out for 1920 × 1080 and scaled to the window: the
// name and the time of day on top; the countdown, its progress, the blinds and the ante in the
// centre; players, average stack and rebuys on the left; the pool, the next break and the
// registration on the right; the next two levels and the payouts (or the purchase types) in the
// bottom third, or the seats while there are any to tell; the floor's message at the foot. Every caption is at least 2.5 % of the height
// and every figure 5 %, the countdown 20 % and the blinds 9 %.
Item {
    id: face
    property ProjectorView view
    readonly property projectorContent c: view.content
    // Never nothing: a window not yet sized would ask for fonts of no size.
    readonly property real unit: Math.max(0.1, Math.min(width / 1920, height / 1080))
    readonly property color accent: c.accent
    readonly property color tint: Theme.roomTint(accent)
    function caption(key) { return Captions.fixedCaption(key, face.c.language) }

    ProjectorBackdrop {
        anchors.fill: parent
        picture: face.view.picture
        glow: face.accent
        glowCentre: Qt.point(face.width / 2, stage.y + clock.y + clock.height / 2)
    }

    // Laid out on a 16:9 stage in the middle of the window, so a tall or wide window (the half
    // screen, a small picture in picture) keeps the figures together.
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
            title: face.c.title
            timeOfDay: face.c.timeOfDay
            color: face.tint
        }

        // Centre: the level or the paused word, the countdown, its progress, blinds and ante.
        Item {
            y: 106 * face.unit
            width: stage.width
            height: 56 * face.unit
            RoomCaption {
                objectName: "projectorStatus"
                anchors.centerIn: parent
                visible: !face.c.paused && text.length > 0
                unit: face.unit
                text: face.c.status
                color: face.tint
            }
            PausedWord {
                anchors.centerIn: parent
                visible: face.c.paused
                unit: face.unit
                word: face.caption("projector.paused")
            }
        }
        Text {
            id: clock
            objectName: "projectorClock"
            readonly property string roomRole: "countdown"
            Accessible.role: Accessible.StaticText
            Accessible.name: "countdown " + text
            y: 166 * face.unit
            width: stage.width
            height: 240 * face.unit
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: face.view.clockText
            // Paused: dimmed, yet readable across the room.
            color: face.c.paused ? Theme.projectorRoomDim
                 : face.view.tone === 2 ? Theme.projectorRoomAlarm
                 : face.view.tone === 1 ? Theme.projectorYellow : Theme.white
            font.family: Theme.clockFont
            font.pixelSize: 310 * face.unit
            font.bold: true
            textFormat: Text.PlainText
        }
        Rectangle {
            id: track
            anchors.horizontalCenter: parent.horizontalCenter
            y: 418 * face.unit
            width: 900 * face.unit
            height: 12 * face.unit
            radius: height / 2
            color: Theme.projectorTrack
            Rectangle {
                objectName: "progressBar"
                width: parent.width * face.view.progress
                height: parent.height
                radius: parent.radius
                color: face.view.ringColor
                // The last seconds pulse with the clock's seconds, never per frame.
                opacity: face.view.tone === 2 && Theme.oddSecond(face.view.clockText) ? 0.55 : 1
            }
        }
        Text {
            objectName: "projectorBlinds"
            readonly property string roomRole: face.c.centre === 0 ? "blinds" : "figure"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 440 * face.unit
            width: 1100 * face.unit
            height: 130 * face.unit
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: face.c.centre === 2 ? face.caption("projector.regClose")
                : face.c.centre === 1 ? face.caption("projector.break")
                : face.c.blinds
            color: face.c.centre === 2 ? Theme.projectorRoomBlue
                 : face.c.centre === 1 ? Theme.projectorYellow : Theme.white
            font.family: Theme.textFont
            font.pixelSize: (face.c.centre === 0 ? 140 : 110) * face.unit
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.ceil((face.c.centre === 0 ? 134 : 75) * face.unit)
            textFormat: Text.PlainText
        }
        RoomFigure {
            objectName: "projectorAnte"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 572 * face.unit
            width: 1040 * face.unit
            height: 88 * face.unit
            unit: face.unit
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: face.c.centre === 2 ? face.caption("projector.addonsAvailable") : face.c.ante
            color: face.c.centre === 2 ? Theme.projectorRoomBlue : Theme.projectorRoomText
        }

        // Left: players, rebuys and add-ons, the average stack. What stands beside the blinds
        // is short, so the widest blinds keep clear of it.
        Column {
            objectName: "projectorLeft"
            x: stage.margin
            y: 124 * face.unit
            width: 430 * face.unit
            spacing: 14 * face.unit
            FigureBlock {
                objectName: "projectorPlayers"
                width: parent.width; unit: face.unit; captionColor: face.tint
                caption: face.caption("projector.playersLeft")
                value: face.c.playersLeft
            }
            // Rebuys and add-ons side by side, short enough to keep clear of the widest blinds.
            Row {
                visible: face.c.rebuys.length > 0 || face.c.addons.length > 0
                spacing: 30 * face.unit
                FigureBlock {
                    visible: face.c.rebuys.length > 0
                    width: 170 * face.unit; unit: face.unit; captionColor: face.tint
                    caption: face.caption("projector.rebuys")
                    value: face.c.rebuys
                }
                FigureBlock {
                    visible: face.c.addons.length > 0
                    width: 230 * face.unit; unit: face.unit; captionColor: face.tint
                    caption: face.caption("projector.addons")
                    value: face.c.addons
                }
            }
            FigureBlock {
                objectName: "projectorAvgStack"
                width: parent.width; unit: face.unit; captionColor: face.tint
                caption: face.caption("projector.avgStack")
                value: face.c.avgStack
                second: face.c.avgStackBlinds
            }
        }

        // Right: the pool, the registration (or the chips in play), the next break.
        Column {
            objectName: "projectorRight"
            x: stage.width - stage.margin - width
            y: 124 * face.unit
            width: 430 * face.unit
            spacing: 20 * face.unit
            FigureBlock {
                objectName: "projectorPot"
                width: parent.width; unit: face.unit; alignment: Text.AlignRight
                captionColor: face.tint
                caption: face.c.potCaption
                value: face.c.pot
                valueColor: face.tint
            }
            FigureBlock {
                objectName: "projectorLateReg"
                visible: face.c.lateReg.length > 0
                width: parent.width; unit: face.unit; alignment: Text.AlignRight
                captionColor: Theme.projectorYellow
                caption: face.caption("projector.lateReg")
                value: face.c.lateReg
            }
            FigureBlock {
                objectName: "projectorRegClosed"
                visible: face.c.registrationClosed
                width: parent.width; unit: face.unit; alignment: Text.AlignRight
                captionColor: Theme.projectorRoomRed
                caption: face.caption("projector.regClosed")
            }
            FigureBlock {
                visible: face.c.lateReg.length === 0 && !face.c.registrationClosed
                width: parent.width; unit: face.unit; alignment: Text.AlignRight
                captionColor: face.tint
                caption: face.caption("projector.chipCount")
                value: face.c.chips
            }
            FigureBlock {
                width: parent.width; unit: face.unit; alignment: Text.AlignRight
                captionColor: face.tint
                caption: face.caption("projector.nextBreakIn")
                value: face.c.nextBreak
            }
        }

        // Bottom third, left: the next two levels with their durations, the ante in brackets.
        Column {
            objectName: "projectorNext"
            x: stage.margin
            y: 684 * face.unit
            width: 1210 * face.unit
            visible: face.c.nextRows.length > 0 && face.c.seatPanel === 0
            RoomCaption {
                width: parent.width
                height: 48 * face.unit
                unit: face.unit
                text: face.caption("projector.next")
                color: face.tint
            }
            Repeater {
                model: face.c.nextRows
                delegate: Item {
                    id: nextRow
                    required property var modelData
                    width: parent.width
                    height: 84 * face.unit
                    RoomFigure {
                        anchors.left: parent.left
                        anchors.right: duration.left
                        anchors.rightMargin: 24 * face.unit
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        unit: face.unit
                        elide: Text.ElideRight
                        text: nextRow.modelData.blinds
                              + (nextRow.modelData.ante.length > 0 ? " (" + nextRow.modelData.ante + ")" : "")
                        color: nextRow.modelData.pause ? Theme.projectorYellow : Theme.white
                    }
                    RoomFigure {
                        id: duration
                        anchors.right: parent.right
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        unit: face.unit
                        fontSizeMode: Text.FixedSize
                        text: nextRow.modelData.duration
                        color: Theme.projectorRoomText
                    }
                }
            }
        }

        // Bottom third, right: the payouts (estimated until finalised) or the purchase types, a
        // page at a time.
        Column {
            objectName: "projectorPanel"
            x: stage.width - stage.margin - width
            y: 684 * face.unit
            width: 480 * face.unit
            visible: face.c.panelShown && face.c.seatPanel === 0
            // The caption reaches left over the next levels' side, which has only its short
            // caption on that line.
            RoomCaption {
                objectName: "projectorPanelCaption"
                anchors.right: parent.right
                width: 1000 * face.unit
                height: 48 * face.unit
                unit: face.unit
                horizontalAlignment: Text.AlignRight
                maximumLineCount: 1
                text: (face.c.panel === 0
                       ? face.caption("projector.payouts") + ", " + face.c.currency
                         + (face.c.prizesEstimated ? " · " + face.caption("projector.estimated") : "")
                       : face.caption("projector.rebuys") + " / " + face.caption("projector.addons"))
                      + (face.c.pageText.length > 0 ? "   " + face.c.pageText : "")
                color: face.c.prizesEstimated && face.c.panel === 0 ? Theme.projectorYellow : face.tint
            }
            Column {
                objectName: "projectorPrizes"
                visible: face.c.panel === 0
                anchors.right: parent.right
                Repeater {
                    model: face.c.panel === 0 ? face.c.prizes : []
                    delegate: Row {
                        id: prizeRow
                        required property var modelData
                        height: 84 * face.unit
                        spacing: 16 * face.unit
                        RoomFigure {
                            width: 84 * face.unit
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignRight
                            unit: face.unit
                            fontSizeMode: Text.FixedSize
                            text: prizeRow.modelData.place
                            color: prizeRow.modelData.rank === 1 ? Theme.projectorYellow
                                 : prizeRow.modelData.rank === 2 ? Theme.projectorSilver : Theme.projectorRoomDim
                        }
                        RoomFigure {
                            width: 380 * face.unit
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignRight
                            unit: face.unit
                            text: prizeRow.modelData.amount
                        }
                    }
                }
            }
            // A purchase: its name and chips on a caption's line, its price as a figure.
            Repeater {
                model: face.c.panel === 1 ? face.c.types : []
                delegate: Column {
                    id: typeRow
                    required property var modelData
                    width: parent.width
                    RoomCaption {
                        width: parent.width
                        unit: face.unit
                        horizontalAlignment: Text.AlignRight
                        maximumLineCount: 1
                        text: typeRow.modelData.name + " · " + typeRow.modelData.chips
                        color: typeRow.modelData.isAddon ? Theme.projectorRoomBlue : Theme.projectorRoomText
                    }
                    RoomFigure {
                        width: parent.width
                        unit: face.unit
                        horizontalAlignment: Text.AlignRight
                        text: typeRow.modelData.price
                    }
                }
            }
        }

        SeatPanel {
            objectName: "projectorSeatPanel"
            x: stage.margin
            y: 684 * face.unit
            width: stage.width - 2 * stage.margin
            visible: face.c.seatPanel > 0
            unit: face.unit
            kind: face.c.seatPanel
            rows: face.c.seatRows
            pageText: face.c.seatPageText
            caption: face.c.seatPanel === 3
                     ? face.caption("projector.seasonStandings") + " · " + face.c.seasonName
                     : face.caption(face.c.seatPanel === 1 ? "projector.seatNews" : "projector.seatList")
            tint: face.tint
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
