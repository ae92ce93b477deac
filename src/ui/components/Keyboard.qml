pragma Singleton
import QtQuick

// What the keyboard needs from every screen.
QtObject {
    // What a screen is asked to open once it is shown, from a shortcut or the palette:
    // "nameField" (Ctrl+N), "find" (Ctrl+F), "finish" (the palette); "" for nothing. The screen
    // that takes it clears it.
    property string wanted: ""
    signal asked()
    function ask(what) {
        wanted = what
        asked()
    }
    // Whether `what` is wanted; it is no longer.
    function take(what) {
        if (wanted !== what)
            return false
        wanted = ""
        return true
    }

    // Moves the keyboard from the row holding `item` to the row `delta` rows on in the same list,
    // bringing it into sight. A row is an item marked `listRow: true`, within a ListView's
    // delegate or one of the rows a Repeater lays out; it takes the keyboard itself, or through
    // `takeKeyboard(column)` keeps to the column `columnOf(item)` named. Returns whether `item`
    // was in such a row.
    function stepRow(item, delta) {
        let row = item
        while (row && row.listRow !== true)
            row = row.parent
        if (!row)
            return false
        const column = row.columnOf !== undefined ? row.columnOf(item) : 0
        let next = null
        let cell = row
        while (cell.parent && !(cell.parent.parent && cell.parent.parent.contentItem === cell.parent
                                && cell.parent.parent.itemAtIndex !== undefined))
            cell = cell.parent
        const view = cell.parent ? cell.parent.parent : null
        if (view) {
            const at = view.indexAt(cell.x + 1, cell.y + 1)
            const to = at + delta
            if (at < 0 || to < 0 || to >= view.count)
                return true
            next = view.itemAtIndex(to)
            if (next === null) {
                view.positionViewAtIndex(to, ListView.Contain)
                next = view.itemAtIndex(to)
            }
            next = next === null ? null : rowWithin(next)
        } else {
            const rows = []
            for (let i = 0; i < row.parent.children.length; ++i) {
                const sibling = row.parent.children[i]
                if (sibling.listRow === true && sibling.visible)
                    rows.push(sibling)
            }
            rows.sort((a, b) => a.y - b.y)
            const to = rows.indexOf(row) + delta
            next = to >= 0 && to < rows.length ? rows[to] : null
        }
        if (next !== null) {
            if (next.takeKeyboard !== undefined)
                next.takeKeyboard(column)
            else
                next.forceActiveFocus(Qt.TabFocusReason)
        }
        return true
    }
    // The visible row marked `listRow` at or under `item`, or null.
    function rowWithin(item) {
        if (!item.visible)
            return null
        if (item.listRow === true)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = rowWithin(item.children[i])
            if (found !== null)
                return found
        }
        return null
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
