import QtQuick

// A list of rows of one height inside a page that scrolls as a whole: as tall as all its rows,
// so the page scrolls over them, while only the rows in the page's sight are made. The list
// inside is a window over the part of the rows the page shows. Without a page (`viewport`),
// every row is made.
Item {
    id: area
    property alias model: rows.model
    property alias delegate: rows.delegate
    // The list itself, for what needs its rows (tests, drags).
    readonly property alias list: rows
    property alias listName: rows.objectName
    property int rowHeight: 40
    property Flickable viewport: null
    // Rows made beyond the page's edges, so the keyboard can move on from the last row in sight.
    property int rowsBeyond: 6

    implicitHeight: rows.count * rowHeight

    function follow() {
        let top = 0
        let bottom = height
        if (viewport !== null) {
            const at = mapToItem(viewport.contentItem, 0, 0).y
            top = Math.max(0, Math.min(height, viewport.contentY - at))
            bottom = Math.max(top, Math.min(height, viewport.contentY + viewport.height - at))
        }
        rows.y = top
        rows.height = bottom - top
        rows.contentY = top
    }
    onHeightChanged: follow()
    onYChanged: follow()
    onViewportChanged: follow()
    Component.onCompleted: follow()
    // The page scrolls, or what stands above the list grows or shrinks.
    Connections {
        target: area.viewport
        function onContentYChanged() { area.follow() }
        function onHeightChanged() { area.follow() }
        function onContentHeightChanged() { area.follow() }
    }

    ListView {
        id: rows
        width: parent.width
        interactive: false
        cacheBuffer: area.rowsBeyond * area.rowHeight
    }
}
