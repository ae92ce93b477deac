import QtQuick
import Tablemark

// The timer tab: the tournament or the cash variant by game mode, with their keyboard shortcuts.
// The shortcuts belong to the window: they work whatever has the keyboard, except a text field
// (which keeps Space and the arrows for typing) or an open dialog.
FocusScope {
    id: screen
    objectName: "timerScreen"
    focus: true

    Loader {
        id: variant
        anchors.fill: parent
        focus: true
        sourceComponent: AppFrame.cashMode ? cashTimer : tournamentTimer
    }
    Component {
        id: tournamentTimer
        TournamentTimerScreen { focus: true }
    }
    Component {
        id: cashTimer
        CashTimerScreen { focus: true }
    }

    Shortcut {
        sequence: "Space"
        context: Qt.WindowShortcut
        onActivated: AppFrame.cashMode ? CashClock.toggleStart() : Clock.toggleStart(true)
    }
    Shortcut {
        sequence: "Right"
        context: Qt.WindowShortcut
        enabled: !AppFrame.cashMode
        onActivated: Clock.next(true)
    }
    Shortcut {
        sequence: "Left"
        context: Qt.WindowShortcut
        enabled: !AppFrame.cashMode
        onActivated: Clock.previous(true)
    }
}
