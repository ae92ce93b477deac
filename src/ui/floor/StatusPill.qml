import QtQuick
import Tablemark

// "On air" with a pulsing dot while the clock runs, "Paused" otherwise.
Rectangle {
    id: pill
    property bool running: false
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
            // Pulses with the elapsed seconds: no repaint of its own between them.
            opacity: pill.running && Theme.oddSecond(App.timer.elapsedText + App.cash.sessionText) ? 0.3 : 1.0
        }
        Text {
            objectName: "statusText"
            text: App.strings.t(pill.running ? "status.onAir" : "status.paused")
            color: pill.running ? Theme.accent : Theme.textMuted
            font.family: Theme.textFont
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
    }
}
