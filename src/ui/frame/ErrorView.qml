import QtQuick
import Tablemark

// Stands in for a screen that failed to draw: what went wrong and a way to try again.
Rectangle {
    id: view
    property string message: ""
    signal reload()

    color: Theme.background
    Column {
        anchors.centerIn: parent
        spacing: 16
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "!"
            color: Theme.red
            font.pixelSize: 64
            font.weight: Font.Bold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: App.strings.t("error.title")
            color: Theme.text
            font.family: Theme.textFont
            font.pixelSize: 22
            font.weight: Font.Bold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, view.width - 80)
            wrapMode: Text.Wrap
            text: view.message
            color: Theme.textMuted
            font.family: Theme.textFont
            font.pixelSize: 14
        }
        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: App.strings.t("error.reload")
            onClicked: view.reload()
        }
    }
}
