import QtQuick
import Tablemark

// Stands in for the whole window when drawing failed: what went wrong and a way to try again.
Rectangle {
    id: view
    objectName: "errorView"
    property string message: ""
    signal reload()

    color: Theme.background
    Column {
        anchors.centerIn: parent
        width: Math.min(view.width - 80, 720)
        spacing: 16
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "alert-circle"
            color: Theme.red
            size: 64
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.t("error.title")
            textStyle: AppText.Heading
        }
        AppText {
            objectName: "errorMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.message
            textStyle: AppText.Label
        }
        AppButton {
            objectName: "errorReload"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.t("error.reload")
            onClicked: view.reload()
        }
    }
}
