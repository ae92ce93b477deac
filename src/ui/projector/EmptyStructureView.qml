import QtQuick
import Tablemark

// Shown on the projector while there is no current level to display.
Rectangle {
    color: Theme.projectorPage

    Column {
        anchors.centerIn: parent
        spacing: 24

        ClockIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 96
        }
        Text {
            objectName: "emptyStructureCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Captions.fixedCaption("projector.noLevels")
            color: Theme.projectorCaption
            font.family: Theme.textFont
            font.pixelSize: 32
        }
    }
}
