import QtQuick
import QtQuick.Controls.Basic
import Tablemark

// A small panel under a row's button (bonus, side sale, comment). It closes on Escape and on a
// click outside; `dismissed` tells the editor that happened, so each decides what a click outside
// means. Closing gives the keyboard back to the screen. Its single child is the editor's body. It
// stays inside the window.
Popup {
    id: editor
    signal dismissed()
    property bool settled: false

    padding: 12
    // Never past the window's edges, whatever row it opens from.
    margins: 8
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: settled = false
    onClosed: {
        if (!settled)
            dismissed()
    }
    // Closes after the editor did its work (not a dismissal).
    function finish() {
        settled = true
        close()
    }

    background: Rectangle {
        color: Theme.surfaceRaised
        radius: Theme.radiusSmall
        border.color: Theme.border
    }
}
