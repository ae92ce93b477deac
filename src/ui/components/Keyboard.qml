pragma Singleton
import QtQuick

// What the keyboard needs from every screen.
QtObject {
    // Set by Ctrl+N until the players screen has put the keyboard in its name field.
    property bool nameFieldWanted: false
    signal nameFieldRequested()

    // Scrolls each list or page around `item`, innermost first, just far enough that the item is
    // in sight, with a small margin: a control reached with Tab is never left off-screen.
    function reveal(item) {
        const margin = 16
        for (let p = item.parent; p; p = p.parent) {
            if (p.contentItem === undefined || p.contentY === undefined || p.flicking === undefined)
                continue
            // A list the page moves for it (SightList) follows the page instead.
            if (!p.interactive || p.contentHeight <= p.height)
                continue
            const top = item.mapToItem(p.contentItem, 0, 0).y
            const bottom = top + item.height
            const first = p.originY
            const last = p.originY + p.contentHeight - p.height
            if (top - margin < p.contentY)
                p.contentY = Math.max(first, top - margin)
            else if (bottom + margin > p.contentY + p.height)
                p.contentY = Math.min(last, bottom + margin - p.height)
        }
    }
}
