import QtQuick
import Tablemark

// The main window's frame: the sidebar and the active tab's screen over a dark, faintly gridded
// background. A language change rebuilds everything under it; the tab and the mode stay.
Item {
    id: frame
    objectName: "mainFrame"

    Backdrop {
        anchors.fill: parent
    }

    Loader {
        id: rebuild
        objectName: "frameContent"
        anchors.fill: parent
        sourceComponent: frameContent

        Connections {
            target: App.frame
            function onLangChanged() {
                rebuild.active = false
                rebuild.active = true
            }
        }
    }

    Component {
        id: frameContent
        Item {
            Sidebar {
                id: sidebar
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: Theme.sidebarWidth
            }
            ScreenHost {
                anchors.left: sidebar.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
            }
        }
    }
}
