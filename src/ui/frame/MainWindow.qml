import QtQuick
import Tablemark

// The operator's window. Size, title and placement are set by the host. When any part of the view
// fails to draw, the error screen takes the whole window until the operator reloads it.
Window {
    id: root
    color: Theme.background
    property string errorMessage: ""

    Loader {
        id: frame
        objectName: "frameLoader"
        anchors.fill: parent
        active: root.errorMessage.length === 0
        source: "qrc:/Tablemark/frame/MainFrame.qml"
        focus: true
        onStatusChanged: {
            if (status === Loader.Error)
                root.errorMessage = Qt.createComponent(source).errorString()
        }
        Connections {
            target: frame.item
            ignoreUnknownSignals: true
            function onFailed(message) { root.errorMessage = message }
        }
    }

    ErrorView {
        anchors.fill: parent
        visible: root.errorMessage.length > 0
        message: root.errorMessage
        onReload: root.errorMessage = ""
    }

    NoticeBar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: Math.min(parent.width - 80, 760)
    }
}
