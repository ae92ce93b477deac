import QtQuick
import Tablemark

// Holds only the active tab's screen. When drawing a screen fails, the error view stands in its
// place until the operator reloads.
Item {
    id: host

    Loader {
        id: screen
        objectName: "screenLoader"
        anchors.fill: parent
        anchors.margins: 24
        source: host.sourceFor(App.frame.activeTab)
        focus: true
    }

    ErrorView {
        anchors.fill: parent
        visible: screen.status === Loader.Error
        message: screen.status === Loader.Error ? screen.source.toString() : ""
        onReload: {
            const source = screen.source
            screen.source = ""
            screen.source = source
        }
    }

    function sourceFor(tab) {
        return tab === "timer" ? "qrc:/Tablemark/floor/TimerScreen.qml"
                               : "qrc:/Tablemark/frame/PendingScreen.qml"
    }
}
