import QtQuick
import Tablemark

// The operator's window. Size, title and placement are set by the host. While changes are not
// being saved a banner runs across the top; a notice takes a strip of its own at the bottom, so
// it never covers a control. When any part of the view fails to draw, the error
// screen takes the window until the operator reloads it.
Window {
    id: root
    color: Theme.background
    property string errorMessage: ""

    SavingBanner {
        id: savingBanner
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }

    Loader {
        id: frame
        objectName: "frameLoader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: savingBanner.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: notice.visible ? notice.height + 28 : 0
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
        anchors.fill: frame
        visible: root.errorMessage.length > 0
        message: root.errorMessage
        onReload: root.errorMessage = ""
    }

    NoticeBar {
        id: notice
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        width: Math.min(parent.width - 80, 760)
    }
}
