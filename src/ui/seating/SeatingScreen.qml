pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The seating tab: how many tables of how many seats, the draw, the room's tables with who sits
// where, and the moves waiting for the floor. The arrows walk the seats (left and right along a
// table and on to the next, up and down to the table above or below), Enter opens the seat's
// actions.
FocusScope {
    id: page
    objectName: "seatingScreen"
    focus: true
    readonly property SeatingScreenModel screen: Backends.seatingScreen(page)
    readonly property SeatingPrint seatingPrint: Backends.seatingPrint(page)

    // The table and seat the keyboard is on.
    property int currentTable: 0
    property int currentSeat: 1

    function tableAt(i) {
        return page.screen.tables[i]
    }
    function step(delta) {
        const tables = page.screen.tables
        if (tables.length === 0)
            return
        let t = Math.min(page.currentTable, tables.length - 1)
        let s = page.currentSeat + delta
        if (s < 1) {
            t = (t - 1 + tables.length) % tables.length
            s = tables[t].seats
        } else if (s > tables[t].seats) {
            t = (t + 1) % tables.length
            s = 1
        }
        page.currentTable = t
        page.currentSeat = s
    }
    function jump(rows) {
        const tables = page.screen.tables
        const t = page.currentTable + rows * grid.columns
        if (t < 0 || t >= tables.length)
            return
        page.currentTable = t
        page.currentSeat = Math.min(page.currentSeat, tables[t].seats)
    }
    function openSeat(tableIndex, seat) {
        const table = page.tableAt(tableIndex)
        if (!table || !table.inPlay)
            return
        page.currentTable = tableIndex
        page.currentSeat = seat
        // The keyboard goes on from the seat chosen, whether by a click or the arrows.
        room.forceActiveFocus()
        seatDialog.openAt(table.number, table.seatList[seat - 1], table.name)
    }

    PrintPreviewDialog {
        id: printPreview
        objectName: "printPreview"
        print: page.seatingPrint
        // Lays out the seat cards or the moves slip and shows them; nothing to print says so.
        function openFor(kind) {
            if (page.seatingPrint.prepare(kind))
                open()
        }
    }
    SeatDialog {
        id: seatDialog
        objectName: "seatDialog"
        screen: page.screen
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        Card {
            Layout.fillWidth: true
            implicitHeight: 76
            padding: 16
            RowLayout {
                anchors.fill: parent
                spacing: 12
                Icon {
                    name: "armchair"
                    color: Theme.accent
                    size: 26
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    AppText {
                        text: Strings.t("seating.title")
                        textStyle: AppText.Heading
                    }
                    AppText {
                        objectName: "seatingSummary"
                        Layout.fillWidth: true
                        text: page.screen.enabled ? page.screen.summary : Strings.t("seating.off")
                        textStyle: AppText.Caption
                        elide: Text.ElideRight
                    }
                }
                SelectField {
                    id: countField
                    objectName: "tableCount"
                    Layout.preferredWidth: 130
                    label: Strings.t("seating.tableCount")
                    showLabel: false
                    model: {
                        const items = [{ "value": 0, "text": Strings.t("seating.noTables") }]
                        for (let n = 1; n <= 60; ++n)
                            items.push({ "value": n, "text": Strings.t("seating.tablesOf").arg(n) })
                        return items
                    }
                    textRole: "text"
                    valueRole: "value"
                    currentIndex: page.screen.tableCount
                }
                SelectField {
                    id: seatsField
                    objectName: "seatsPerTable"
                    Layout.preferredWidth: 120
                    label: Strings.t("seating.seatsPerTable")
                    showLabel: false
                    model: {
                        const items = []
                        for (let n = 2; n <= 10; ++n)
                            items.push({ "value": n, "text": Strings.t("seating.seatsOf").arg(n) })
                        return items
                    }
                    textRole: "text"
                    valueRole: "value"
                    currentIndex: page.screen.seatsPerTable - 2
                }
                AppButton {
                    objectName: "applyTables"
                    enabled: countField.currentIndex !== page.screen.tableCount
                             || (countField.currentIndex > 0
                                 && seatsField.currentIndex + 2 !== page.screen.seatsPerTable)
                    text: Strings.t("seating.apply")
                    onClicked: {
                        if (!page.screen.setTables(countField.currentIndex, seatsField.currentIndex + 2)) {
                            countField.currentIndex = page.screen.tableCount
                            seatsField.currentIndex = page.screen.seatsPerTable - 2
                        }
                    }
                }
                AppButton {
                    objectName: "printCards"
                    visible: page.screen.enabled
                    variant: AppButton.Secondary
                    size: AppButton.IconOnly
                    iconName: "printer"
                    tooltip: Strings.t("seating.printCards")
                    onClicked: printPreview.openFor(SeatingPrint.SeatCards)
                }
                AppButton {
                    objectName: "drawSeats"
                    visible: page.screen.enabled
                    enabled: page.screen.canDraw
                    variant: AppButton.Secondary
                    iconName: "arrows-shuffle"
                    text: Strings.t("seating.draw")
                    tooltip: page.screen.canDraw ? "" : Strings.t("refused.drawStarted")
                    onClicked: page.screen.drawSeats()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 14

            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                padding: 10

                AppText {
                    objectName: "seatingOffHint"
                    anchors.centerIn: parent
                    width: parent.width * 0.7
                    visible: !page.screen.enabled
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Strings.t("seating.offHint")
                    textStyle: AppText.Caption
                }

                Flickable {
                    id: room
                    objectName: "tablesView"
                    anchors.fill: parent
                    visible: page.screen.enabled
                    clip: true
                    contentHeight: grid.height
                    boundsBehavior: Flickable.StopAtBounds
                    activeFocusOnTab: true
                    focus: true
                    Accessible.role: Accessible.Table
                    Accessible.name: Strings.t("seating.title")
                    ScrollBar.vertical: ScrollBar {
                        policy: room.contentHeight > room.height ? ScrollBar.AlwaysOn
                                                                 : ScrollBar.AlwaysOff
                    }
                    Keys.onLeftPressed: page.step(-1)
                    Keys.onRightPressed: page.step(1)
                    Keys.onUpPressed: page.jump(-1)
                    Keys.onDownPressed: page.jump(1)
                    Keys.onReturnPressed: page.openSeat(page.currentTable, page.currentSeat)
                    Keys.onEnterPressed: page.openSeat(page.currentTable, page.currentSeat)

                    Grid {
                        id: grid
                        width: room.width - 12
                        // The fewest columns (the widest tables, up to a limit) that let every
                        // table show each seat a readable line; a room too large for that
                        // scrolls.
                        readonly property int tableCount: page.screen.tables.length
                        readonly property int seatRows: Math.ceil(page.screen.seatsPerTable / 2)
                        readonly property real smallestHeight: seatRows * 22 + 12
                        readonly property int fittingColumns: {
                            const n = Math.max(1, tableCount)
                            for (let c = Math.max(1, Math.ceil(width / 420)); c <= n; ++c) {
                                if (room.height / Math.ceil(n / c) >= smallestHeight)
                                    return c
                            }
                            return Math.max(1, Math.floor(width / 300))
                        }
                        columns: fittingColumns
                        readonly property real cellWidth: width / columns
                        readonly property real cellHeight: Math.max(smallestHeight, Math.min(
                            room.height / Math.max(1, Math.ceil(tableCount / columns)),
                            seatRows * 38 + 16))
                        Repeater {
                            // Counted, not the list itself: a change to the room updates the
                            // tables in place instead of making them anew.
                            model: grid.tableCount
                            delegate: Item {
                                id: cell
                                required property int index
                                width: grid.cellWidth
                                height: grid.cellHeight
                                TableOval {
                                    objectName: "table_" + (page.screen.tables[cell.index]?.number ?? 0)
                                    anchors.fill: parent
                                    anchors.margins: 6
                                    table: page.screen.tables[cell.index]
                                    keyboardHere: room.activeFocus && page.currentTable === cell.index
                                    currentSeat: page.currentSeat
                                    onSeatChosen: (seat) => page.openSeat(cell.index, seat)
                                }
                            }
                        }
                    }
                }
                FocusRing {
                    anchors.fill: room
                    shown: room.activeFocus
                }
            }

            MovesCard {
                objectName: "movesCard"
                Layout.preferredWidth: 300
                Layout.fillHeight: true
                visible: page.screen.enabled
                screen: page.screen
                onPrintMoves: printPreview.openFor(SeatingPrint.MovesSlip)
            }
        }
    }
}
