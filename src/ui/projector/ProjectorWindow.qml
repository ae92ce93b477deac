import QtQuick
import Tablemark

// The room's read-only window. Title, size and presentation are set by the host; everything it
// shows comes from the snapshots the main window sends.
Window {
    id: root
    color: Theme.projectorPage
    readonly property ProjectorView view: Backends.projectorView(root)

    EmptyStructureView {
        anchors.fill: parent
        visible: root.view.content.empty && !root.view.content.cash
        view: root.view
    }
    TournamentFace {
        objectName: "tournamentFace"
        anchors.fill: parent
        visible: !root.view.content.empty && !root.view.content.cash
        view: root.view
    }
    CashFace {
        objectName: "cashFace"
        anchors.fill: parent
        visible: root.view.content.cash
        view: root.view
    }
}
