import QtQuick
import Tablemark

// The room's read-only window. Title, size and presentation are set by the host.
Window {
    id: root
    color: Theme.projectorPage

    EmptyStructureView {
        anchors.fill: parent
    }
}
