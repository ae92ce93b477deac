pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tablemark

// The clock face, sized from the space it is given: fixed slots for the level heading, the
// blinds, the ante, the countdown and the next row, so the countdown stays put from row to row,
// and a strip of the figures the room asks about.
Item {
    id: face
    property color toneColor: Theme.text
    readonly property real unit: height
    readonly property bool onBreak: Clock.levelType === Kinds.Break
    readonly property bool onMarker: Clock.levelType === Kinds.RegistrationClose

    Column {
        id: slots
        width: parent.width

        Item {
            id: headingSlot
            width: parent.width
            height: face.unit * 0.08
            AppText {
                objectName: "levelTitle"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                visible: Clock.levelType === Kinds.Blind
                text: Clock.levelTitle
                textStyle: AppText.SmallCaps
                color: Theme.accent
                font.weight: Font.DemiBold
                font.letterSpacing: 3
                font.pixelSize: Math.max(16, parent.height * 0.6)
            }
        }
        Item {
            id: blindsSlot
            width: parent.width
            height: face.unit * 0.21
            AppText {
                objectName: "blinds"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: face.onBreak ? Strings.t("timer.breakTime")
                    : face.onMarker ? Strings.t("blindStructure.regCloseLabel")
                    : Clock.blindsText
                textStyle: face.onBreak || face.onMarker ? AppText.Heading : AppText.Figures
                font.capitalization: face.onBreak ? Font.AllUppercase : Font.MixedCase
                color: face.onBreak ? Theme.amber : face.onMarker ? Theme.blue : Theme.text
                fontSizeMode: Text.Fit
                minimumPixelSize: 16
                font.pixelSize: Math.max(16, parent.height * 0.78)
            }
        }
        Item {
            id: anteSlot
            width: parent.width
            height: face.unit * 0.06
            AppText {
                objectName: "ante"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                visible: text.length > 0
                text: face.onMarker ? Strings.t("prizes.addonsAvailable")
                    : Clock.levelType === Kinds.Blind ? Clock.anteText : ""
                textStyle: AppText.Body
                color: Theme.textMuted
                fontSizeMode: Text.Fit
                minimumPixelSize: 16
                font.pixelSize: Math.max(16, parent.height * 0.7)
            }
        }
        Item {
            id: countdownSlot
            width: parent.width
            height: face.unit * 0.37
            // An opaque plain backing: the software renderer then repaints the changing digits
            // over one solid fill instead of blending the card's rounded picture each second.
            Rectangle {
                anchors.fill: parent
                color: Theme.surface
            }
            AppText {
                objectName: "countdown"
                Accessible.role: Accessible.StaticText
                Accessible.name: "countdown " + text
                anchors.fill: parent
                // Paused: the word stands above the time, which stays in sight beneath it.
                anchors.topMargin: Clock.paused ? pausedBadge.height + 6 : 0
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: Clock.countdownText
                textStyle: AppText.Figures
                color: face.toneColor
                fontSizeMode: Text.Fit
                minimumPixelSize: 16
                font.pixelSize: parent.height * 0.85
                // Paused: dimmed. The last 30 s pulse with the seconds, never below three
                // quarters, so the clock stays readable.
                opacity: Clock.paused ? 0.5
                       : Clock.countdownTone === Kinds.Alarm && Clock.running
                         && Theme.oddSecond(text) ? 0.75 : 1.0
            }
            Rectangle {
                id: pausedBadge
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                visible: Clock.paused
                width: pausedBanner.implicitWidth + 64
                height: pausedBanner.implicitHeight + 16
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.color: Theme.border
                AppText {
                    id: pausedBanner
                    objectName: "pausedBanner"
                    anchors.centerIn: parent
                    text: Strings.t("floor.paused")
                    textStyle: AppText.Heading
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 8
                    font.pixelSize: Math.max(14, countdownSlot.height * 0.14)
                }
            }
        }
        Item {
            id: nextSlot
            width: parent.width
            height: face.unit * 0.08
            Row {
                objectName: "nextRow"
                anchors.centerIn: parent
                visible: Clock.hasNext
                spacing: 14
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Strings.t("timer.nextBlinds")
                    textStyle: AppText.SmallCaps
                    font.pixelSize: Math.max(16, nextSlot.height * 0.4)
                }
                AppText {
                    objectName: "nextText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Clock.nextText
                    color: Clock.nextType === Kinds.Break ? Theme.amber
                         : Clock.nextType === Kinds.RegistrationClose ? Theme.blue : Theme.text
                    font.weight: Font.DemiBold
                    font.pixelSize: Math.max(16, nextSlot.height * 0.6)
                }
            }
        }
    }

    RowLayout {
        id: figures
        objectName: "figures"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: face.unit * 0.15
        spacing: 12
        FigureCell {
            label: Strings.t("floor.playersIn")
            value: Clock.playersText
            valueName: "figurePlayers"
        }
        FigureCell {
            label: Strings.t("floor.averageStack")
            value: Clock.averageStackText
            valueName: "figureAverage"
        }
        FigureCell {
            label: Strings.t("floor.prizePool")
            value: Clock.prizePoolText
            valueName: "figurePool"
        }
        FigureCell {
            label: Strings.t("floor.nextBreak")
            value: Clock.nextBreakText
            valueName: "figureBreak"
        }
    }
}
