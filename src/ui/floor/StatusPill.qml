import QtQuick
import Tablemark

// "On air" with a pulsing dot while the clock runs, "Paused" otherwise.
Rectangle {
    id: pill
    property bool running: false
    // A text that changes once a second while the clock runs; the dot pulses with it.
    property string secondsText: ""
    objectName: "statusPill"

    implicitWidth: row.implicitWidth + 26
    implicitHeight: 34
    radius: height / 2
    color: running ? Theme.accent15 : Theme.surface
    border.color: running ? Theme.accent25 : Theme.border

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 8; height: 8; radius: 4
            color: pill.running ? Theme.accent : Theme.textFaint
            // Pulses with the seconds: no repaint of its own between them.
            opacity: pill.running && Theme.oddSecond(pill.secondsText) ? 0.3 : 1.0
        }
        AppText {
            objectName: "statusText"
            text: pill.running ? Strings.t("status.onAir") : Strings.t("status.paused")
            color: pill.running ? Theme.accent : Theme.textMuted
            textStyle: AppText.Label
            font.weight: Font.DemiBold
        }
    }
}
