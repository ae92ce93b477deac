import QtQuick
import Tablemark

// The timer tab: the tournament or the cash variant by game mode, with their keyboard shortcuts.
// Keys reach this item only when no text field holds the focus.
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
    Component { id: tournamentTimer; TournamentTimerScreen { focus: true } }
    Component { id: cashTimer; CashTimerScreen { focus: true } }

    // A text field keeps its keys: Space types a blank, the arrows move the cursor.
    function typingInTextField() {
        const item = Window.activeFocusItem
        return item !== null && "cursorPosition" in item
    }

    Keys.onPressed: (event) => {
        if (typingInTextField()) {
            return
        }
        if (event.key === Qt.Key_Space) {
            if (AppFrame.cashMode) CashClock.toggleStart(); else Clock.toggleStart()
            event.accepted = true
        } else if (!AppFrame.cashMode && event.key === Qt.Key_Right) {
            Clock.next()
            event.accepted = true
        } else if (!AppFrame.cashMode && event.key === Qt.Key_Left) {
            Clock.previous()
            event.accepted = true
        }
    }

    Component.onCompleted: forceActiveFocus()
}
