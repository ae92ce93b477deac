pragma Singleton
import QtQuick

// What the keyboard needs from every screen.
QtObject {
    // Set by Ctrl+N until the players screen has put the keyboard in its name field.
    property bool nameFieldWanted: false
    signal nameFieldRequested()
    // Set by Ctrl+F until the players screen has put the keyboard in its search field.
    property bool findWanted: false
    signal findRequested()

    // Moves the keyboard from the row holding `item` to the row `delta` rows on in the same list,
    // bringing it into sight. A row is an item marked `listRow: true` that takes focus; the list
    // is a ListView or rows laid out by a Repeater. Returns whether `item` was in such a row.
    function stepRow(item, delta) {
        let row = item
        while (row && row.listRow !== true)
            row = row.parent
        if (!row)
            return false
        const box = row.parent
        const view = box ? box.parent : null
        if (view && view.contentItem === box && view.itemAtIndex !== undefined) {
            const at = view.indexAt(row.x + 1, row.y + 1)
            const to = at + delta
            if (at < 0 || to < 0 || to >= view.count)
                return true
            let next = view.itemAtIndex(to)
            if (next === null) {
                view.positionViewAtIndex(to, ListView.Contain)
                next = view.itemAtIndex(to)
            }
            if (next !== null)
                next.forceActiveFocus(Qt.TabFocusReason)
            return true
        }
        const rows = []
        for (let i = 0; i < box.children.length; ++i) {
            const sibling = box.children[i]
            if (sibling.listRow === true && sibling.visible)
                rows.push(sibling)
        }
        rows.sort((a, b) => a.y - b.y)
        const to = rows.indexOf(row) + delta
        if (to >= 0 && to < rows.length)
            rows[to].forceActiveFocus(Qt.TabFocusReason)
        return true
    }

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
