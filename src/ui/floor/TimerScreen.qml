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
        sourceComponent: App.frame.cashMode ? cashTimer : tournamentTimer
    }
    Component { id: tournamentTimer; TournamentTimerScreen { focus: true } }
    Component { id: cashTimer; CashTimerScreen { focus: true } }

    // A text field keeps its keys: Space types a blank, the arrows move the cursor.
    function typingInTextField() {
        const item = Window.activeFocusItem
        return item !== null && item.cursorPosition !== undefined
    }

    Keys.onPressed: (event) => {
        if (typingInTextField()) {
            return
        }
        if (event.key === Qt.Key_Space) {
            if (App.frame.cashMode) App.cash.toggleStart(); else App.timer.toggleStart()
            event.accepted = true
        } else if (!App.frame.cashMode && event.key === Qt.Key_Right) {
            App.timer.next()
            event.accepted = true
        } else if (!App.frame.cashMode && event.key === Qt.Key_Left) {
            App.timer.previous()
            event.accepted = true
        }
    }

    Component.onCompleted: forceActiveFocus()
    Component.onDestruction: App.icm.forgetStacks()
}
