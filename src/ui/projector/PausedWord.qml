import QtQuick
import Tablemark

// "ПАУЗА" on a yellow plate above a stopped clock.
Rectangle {
    id: plate
    property real unit: 1
    property string word: ""
    width: label.implicitWidth + 56 * unit
    height: 56 * unit
    radius: height / 2
    color: Theme.projectorYellow

    Text {
        id: label
        objectName: "projectorPaused"
        readonly property string roomRole: "caption"
        anchors.centerIn: parent
        text: plate.word
        color: Theme.black
        font.family: Theme.textFont
        font.pixelSize: 44 * plate.unit
        font.bold: true
        font.letterSpacing: 2 * plate.unit
        textFormat: Text.PlainText
    }
}
