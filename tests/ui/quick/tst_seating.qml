import QtQuick
import QtTest
import Tablemark

TestCase {
    id: testCase
    name: "Seating"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    MainFrame {
        id: frame
        anchors.fill: parent
    }
    NoticeBar {
        id: noticeBar
        anchors.bottom: parent.bottom
        width: parent.width
    }

    function init() {
        hooks.reset()
        while (hooks.noticeText() !== "")
            Notices.dismiss()
        hooks.openTab(Tabs.Seating)
        tryVerify(() => child("seatingScreen") !== null)
        waitForRendering(frame)
    }
    function child(name) { return findChild(frame, name) }
    function screen() { return child("seatingScreen").screen }
    function setUpTables(count, seats) {
        child("tableCount").currentIndex = count
        child("seatsPerTable").currentIndex = seats - 2
        mouseClick(child("applyTables"))
        tryCompare(screen(), "tableCount", count)
        // The tables are placed on the next frame; a click goes where they are drawn.
        waitForRendering(frame)
    }
    function seatChip(table, seat) { return child("seat_" + table + "_" + seat) }
    function countsByTable() {
        return screen().tables.filter(t => t.inPlay).map(t => t.count)
    }
    function moveLines() {
        return screen().moves.map(m => m.name + ": " + m.fromText + " → " + m.toText)
    }
    function firstSeated() {
        const seats = hooks.seats()
        return Object.keys(seats).sort((a, b) => seats[a].localeCompare(seats[b]))
    }

    // Forty players over five tables of nine: everyone drawn a seat, eight a table; two out of
    // one table make a move to confirm from the list, and the journal can take it back.
    function test_drawEliminateConfirmAndUndo() {
        compare(child("seatingSummary").text, "Рассадка выключена")
        verify(child("seatingOffHint").visible)
        compare(hooks.act("bulk-register", { "count": 40 }), "")
        setUpTables(5, 9)
        compare(countsByTable(), [8, 8, 8, 8, 8])
        compare(Object.keys(hooks.seats()).length, 40)
        compare(child("seatingSummary").text, "Игроков: 40 · столов в игре: 5 · мест: 45")
        verify(child("noMoves").visible)

        // Two out at table 1 (the button marked there, so who moves is no coin toss).
        const atTable1 = Object.entries(hooks.seats()).filter(e => e[1].startsWith("1/"))
        compare(hooks.act("set-button", { "table": 2, "seat": 1 }), "")
        compare(hooks.act("eliminate", { "playerId": atTable1[0][0] }), "")
        compare(hooks.act("eliminate", { "playerId": atTable1[1][0] }), "")
        tryCompare(screen().moves, "length", 1)
        const before = JSON.stringify(hooks.seats())
        const line = moveLines()[0]
        verify(line.indexOf("стол 1, место") > 0, line)
        waitForRendering(frame)
        verify(child("printMoves").visible, "a slip for the moves waiting")
        const pictures = hooks.environment("TABLEMARK_SEATING_PICTURES")
        if (pictures.length > 0)
            grabImage(frame).save(pictures + "/seating-moves.png")
        mouseClick(child("confirmMove_0"))
        tryCompare(screen().moves, "length", 0)
        const counts = countsByTable()
        verify(Math.max(...counts) - Math.min(...counts) <= 1, JSON.stringify(counts))

        // Undone from the sidebar's undo: the player is back where they sat, the move waits again.
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        tryCompare(screen().moves, "length", 1)
        compare(JSON.stringify(hooks.seats()), before)
        compare(moveLines()[0], line)
        mouseClick(child("confirmAllMoves"))
        tryCompare(screen().moves, "length", 0)
    }

    // A seat's dialog from a click and from the keyboard: the button is marked and taken away,
    // a player moved to a free seat, and closing the dialog gives the keyboard back to the room.
    function test_seatDialogMovesAndMarks() {
        compare(hooks.act("bulk-register", { "count": 5 }), "")
        setUpTables(2, 6)
        const dialog = child("seatDialog")

        // A click on a taken seat: mark the button there.
        const taken = firstSeated()[0]
        const [table, seat] = hooks.seats()[taken].split("/").map(Number)
        mouseClick(seatChip(table, seat))
        tryVerify(() => dialog.opened)
        compare(findChild(dialog.contentItem, "seatButtonMark").text, "Баттон здесь")
        mouseClick(findChild(dialog.contentItem, "seatButtonMark"))
        tryVerify(() => !dialog.opened)
        verify(screen().tables[table - 1].button === seat)

        // The table named from the same dialog; the oval shows the name.
        mouseClick(seatChip(table, seat))
        tryVerify(() => dialog.opened)
        findChild(dialog.contentItem, "tableNameField").text = "VIP"
        mouseClick(findChild(dialog.contentItem, "nameTable"))
        tryVerify(() => !dialog.opened)
        compare(screen().tables[table - 1].title, "Стол " + table + " · VIP")

        // Moved to the first free seat the dialog offers.
        mouseClick(seatChip(table, seat))
        tryVerify(() => dialog.opened)
        const choice = findChild(dialog.contentItem, "seatChoice")
        verify(choice.visible)
        const target = dialog.choices[0]
        mouseClick(findChild(dialog.contentItem, "seatMove"))
        tryVerify(() => !dialog.opened)
        compare(hooks.seats()[taken], target.table + "/" + target.seat)

        // The keyboard goes on from a seat clicked: Right walks to seat 2 of table 1, Enter opens
        // it, Escape gives the keyboard back to the room.
        const room = child("tablesView")
        mouseClick(seatChip(1, 1))
        tryVerify(() => dialog.opened)
        mouseClick(findChild(dialog.contentItem, "seatCancel"))
        tryVerify(() => !dialog.opened && room.activeFocus)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Return)
        tryVerify(() => dialog.opened)
        compare(dialog.title, "Стол 1, место 2")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.opened)
        tryVerify(() => room.activeFocus)
        // Left from seat 1 of table 1 wraps to the last seat of the last table.
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Return)
        tryVerify(() => dialog.opened)
        compare(dialog.title, "Стол 2, место 6")
        mouseClick(findChild(dialog.contentItem, "seatCancel"))
        tryVerify(() => !dialog.opened)
    }

    // Pressed through the accessibility interface, a seat opens its dialog like a click.
    function test_seatsAnswerAccessibility() {
        compare(hooks.act("bulk-register", { "count": 3 }), "")
        setUpTables(1, 9)
        const chip = seatChip(1, 4)
        verify(chip.Accessible.name.startsWith("Стол 1, место 4: "))
        chip.Accessible.pressAction()
        const dialog = child("seatDialog")
        tryVerify(() => dialog.opened)
        mouseClick(findChild(dialog.contentItem, "seatCancel"))
    }

    // Ten tables of ten fit the window at 1280 × 800 with every seat on screen.
    function test_tenTablesOfTenFit() {
        compare(hooks.act("bulk-register", { "count": 100 }), "")
        setUpTables(10, 10)
        waitForRendering(frame)
        const view = child("tablesView")
        verify(view.contentHeight <= view.height, view.contentHeight + " > " + view.height)
        const last = seatChip(10, 10)
        const p = last.mapToItem(view, 0, 0)
        verify(p.y + last.height <= view.height)
        const pictures = hooks.environment("TABLEMARK_SEATING_PICTURES")
        if (pictures.length > 0)
            grabImage(frame).save(pictures + "/seating-10x10.png")
    }

    // Setting up more tables than there are is refused with its reason in the notice line, and
    // turning seating off takes the tables away.
    function test_tablesOffAndOn() {
        compare(hooks.act("bulk-register", { "count": 12 }), "")
        setUpTables(2, 6)
        compare(countsByTable(), [6, 6])
        compare(hooks.act("set-tables", { "count": 61, "seats": 9 }), "refused.tableCount")
        child("tableCount").currentIndex = 0
        mouseClick(child("applyTables"))
        tryCompare(screen(), "enabled", false)
        verify(!child("movesCard").visible)
    }

    // The seat cards' preview turns its pages and saves a PDF through the save dialog's own
    // button; the moves slip is there only while moves wait.
    function test_printPreviewSavesAPdf() {
        setUpTables(3, 9)
        mouseClick(child("printCards"))
        tryCompare(Notices, "text", "Печатать нечего: за столами никого нет")
        verify(!child("printPreview").opened, "nobody seated, no preview")
        compare(hooks.act("bulk-register", { "count": 20 }), "")
        verify(!child("printMoves").visible, "no moves, no slip")
        mouseClick(child("printCards"))
        const preview = child("printPreview")
        tryVerify(() => preview.opened)
        const inPreview = (name) => findChild(preview.contentItem, name)
        compare(inPreview("printPageText").text, "Страница 1 из 3")
        verify(inPreview("printSheet").source.toString().startsWith("data:image/png;base64,"))
        mouseClick(inPreview("nextPage"))
        compare(inPreview("printPageText").text, "Страница 2 из 3")

        const file = hooks.scratchFile("seat-cards.pdf")
        const folder = file.toString().replace("file://", "").replace("/seat-cards.pdf", "")
        mouseClick(inPreview("printSavePdf"))
        const chooser = child("pdfChooser")
        tryVerify(() => chooser.opened)
        const inChooser = (name) => findChild(chooser.contentItem, name)
        compare(inChooser("saveFileName").text, "seat-cards.pdf")
        const folderField = inChooser("saveFolderField")
        folderField.text = folder
        folderField.accepted()
        mouseClick(inChooser("saveFileAccept"))
        tryVerify(() => !chooser.visible)
        tryVerify(() => hooks.noticeText().startsWith("PDF сохранён"), 5000)
        verify(hooks.readFile(file).startsWith("%PDF"))
        mouseClick(inPreview("printClose"))
        tryVerify(() => !preview.visible)
    }

    // The break order typed into its field (a wrong one is refused and the field shows the order
    // in force again) and the difference allowed, from the moves card.
    function test_breakOrderAndTolerance() {
        compare(hooks.act("bulk-register", { "count": 12 }), "")
        setUpTables(3, 9)
        const field = child("breakOrderField")
        compare(field.text, "3 2 1")
        field.text = "1, 3 2"
        field.accepted()
        tryCompare(field, "text", "1 3 2")
        field.text = "1 2"
        field.accepted()
        compare(hooks.noticeText(), "Назовите каждый стол в игре один раз")
        compare(field.text, "1 3 2")
        child("tolerance").currentIndex = 1
        child("tolerance").activated(1)
        tryCompare(screen(), "tolerance", 2)
    }
}
