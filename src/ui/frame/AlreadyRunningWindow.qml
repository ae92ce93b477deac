import QtQuick
import QtQuick.Layouts
import Tablemark

// Shown instead of the main window when another copy of the program already works on the data
// folder; closing it ends this copy, which has changed nothing.
Window {
    id: window
    required property string message
    required property string closeText

    title: "Tablemark"
    width: 600
    height: content.implicitHeight + 56
    color: Theme.background

    Shortcut {
        sequences: ["Escape", "Return", "Enter"]
        onActivated: window.close()
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 28
        spacing: 20
        RowLayout {
            spacing: 14
            Icon {
                Layout.alignment: Qt.AlignTop
                name: "lock"
                color: Theme.amber
                size: 28
            }
            AppText {
                objectName: "alreadyRunningText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: window.message
                Accessible.role: Accessible.AlertMessage
            }
        }
        AppButton {
            objectName: "alreadyRunningClose"
            Layout.alignment: Qt.AlignRight
            variant: AppButton.Primary
            text: window.closeText
            onClicked: window.close()
        }
    }
}
