import QtQuick
import Tablemark

// Holds only the active tab's screen, as the tab table names it. A screen that fails to draw
// reports the error's own message.
FocusScope {
    id: host
    // The screen to show: the active tab's, as the tab table names it.
    property url source: AppFrame.activeScreen
    signal failed(string message)

    // Assistive technology sees the shown screen as a pane named after its tab.
    Accessible.role: Accessible.Pane
    Accessible.name: Strings.t(AppFrame.activeTitleKey)

    Loader {
        id: screen
        objectName: "screenLoader"
        anchors.fill: parent
        anchors.margins: 24
        source: host.source
        focus: true
        onStatusChanged: {
            if (status === Loader.Error)
                host.failed(Qt.createComponent(source).errorString())
        }
    }
}
