import QtQuick
import Tablemark

// The current row's heading: the registration-close marker, a break, or the blind level with its
// blinds and ante.
Column {
    id: heading
    readonly property var timer: App.timer
    spacing: 6

    Pill {
        objectName: "regClosePill"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: heading.timer.levelType === "registration_close"
        text: App.strings.t("blindStructure.regCloseLabel")
        tint: Theme.blue
        fill: Theme.blue15
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: heading.timer.levelType === "registration_close"
        text: App.strings.t("prizes.addonsAvailable")
        color: Theme.textMuted
        font.family: Theme.textFont
        font.pixelSize: 15
    }
    Pill {
        objectName: "breakPill"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: heading.timer.levelType === "break"
        text: "⏻  " + App.strings.t("timer.breakTime")
        tint: Theme.amber
        fill: Theme.amber15
    }
    Text {
        objectName: "levelTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: heading.timer.levelType === "blind"
        text: heading.timer.levelTitle.toUpperCase()
        color: Theme.accent
        font.family: Theme.textFont
        font.pixelSize: 16
        font.letterSpacing: 3
        font.weight: Font.DemiBold
    }
    Text {
        objectName: "blinds"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: heading.timer.levelType === "blind"
        text: heading.timer.blindsText
        color: Theme.text
        font.family: Theme.clockFont
        font.pixelSize: 56
        font.weight: Font.Bold
    }
    Text {
        objectName: "ante"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: heading.timer.levelType === "blind" && heading.timer.anteText.length > 0
        text: heading.timer.anteText
        color: Theme.textMuted
        font.family: Theme.textFont
        font.pixelSize: 18
    }
}
