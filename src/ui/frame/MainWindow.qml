import QtQuick
import Tablemark

// The operator's window. Size, title and placement are set by the host.
Window {
    id: root
    color: Theme.background

    MainFrame {
        anchors.fill: parent
    }
}
