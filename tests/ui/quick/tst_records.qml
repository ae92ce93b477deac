import QtQuick
import QtTest
import Tablemark

TestCase {
    id: testCase
    name: "RecordScreens"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    MainFrame {
        id: frame
        anchors.fill: parent
    }
    // Somewhere to move the keyboard to, outside the screens.
    Item {
        id: elsewhere
    }

    function init() {
        hooks.reset()
        tryVerify(() => hooks.clearRecords(), 5000, "the record documents load")
        // The screens of the test before are gone, so lookups find this test's items.
        tryVerify(() => child("staffScreen") === null && child("databaseScreen") === null
                        && child("historyScreen") === null)
    }
    function child(name) { return findChild(frame, name) }
    // Scrolls a game's detail so that `item` is in view, as the operator would, and gives it back.
    function shownInSession(item) {
        const scroller = child("sessionScroller")
        for (let tries = 0; tries < 5; ++tries) {
            const y = item.mapToItem(scroller, 0, 0).y
            if (y >= 0 && y + item.height <= scroller.height)
                break
            const bottom = Math.max(0, scroller.contentHeight - scroller.height)
            scroller.contentY = Math.max(0, Math.min(scroller.contentY + y - 200, bottom))
            waitForRendering(frame)
        }
        return item
    }
    function openTab(tab, screen) {
        hooks.openTab(tab)
        tryVerify(() => child(screen) !== null)
        waitForRendering(frame)
    }
    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }
    // Whether the item lies wholly inside the dialog's panel.
    function insideDialog(item, dialog) {
        const p = item.mapToItem(dialog.contentItem, 0, 0)
        return p.y >= 0 && p.y + item.height <= dialog.height
    }
    function rowsNamed(objectName) {
        const list = child(objectName === "staffMemberRow" ? "staffList" : "databaseList")
        const rows = []
        for (const item of list.contentItem.children) {
            const row = findChild(item, objectName) ?? (item.objectName === objectName ? item : null)
            if (row !== null && row.visible)
                rows.push(row)
        }
        return rows
    }

    function test_addingAPlayerOpensTheirDetailAndShowsTheNameAsTyped() {
        openTab(Tabs.Database, "databaseScreen")
        compare(child("databaseEmpty").text, "База пуста")
        mouseClick(child("addDbPlayer"))
        const dialog = child("addDbPlayerDialog")
        tryVerify(() => dialog.opened)
        const save = child("dbDialogSave")
        verify(!save.enabled, "no name, no save")
        verify(child("dbNameField").activeFocus)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        verify(dialog.opened, "Enter with a blank name does nothing")
        child("dbNameField").text = "  <b>Bold</b> Anna "
        verify(save.enabled)
        verify(insideDialog(save, dialog))
        keyClick(Qt.Key_Return)
        tryVerify(() => !dialog.opened)
        compare(hooks.dbPlayerNames(), ["<b>Bold</b> Anna"])
        const name = child("dbDetailName")
        tryVerify(() => name !== null && name.visible)
        compare(name.text, "<b>Bold</b> Anna")
        compare(name.textFormat, Text.PlainText)
        compare(child("dbBestTile").value, "—")
        mouseClick(child("dbBack"))
        tryVerify(() => child("databaseList").visible)
    }

    function test_searchLeaderboardAndDeleting() {
        const anna = hooks.addDbPlayer("Anna", "067 123")
        const boris = hooks.addDbPlayer("Boris", "050 999")
        hooks.addGame(boris, 1, 10)
        openTab(Tabs.Database, "databaseScreen")
        const screen = child("databaseScreen")
        compare(screen.list.count, 2)
        child("databaseSearch").text = "ANN"
        compare(screen.list.count, 1)
        child("databaseSearch").text = "999"
        compare(screen.list.count, 1)
        child("databaseSearch").text = "zzz"
        compare(child("databaseEmpty").text, "Ничего не найдено")
        mouseClick(child("searchClear"))
        compare(screen.list.count, 2)

        mouseClick(child("leaderboardMode"))
        compare(screen.list.count, 1, "only Boris has a game or a rating")
        mouseClick(child("listMode"))

        // Deleting asks first.
        screen.openDetail(anna)
        tryVerify(() => child("dbDetailName").visible)
        mouseClick(child("dbDelete"))
        const confirm = findChild(child("deleteDbPlayerDetailDialog"), "confirmAccept")
        tryVerify(() => confirm !== null && confirm.visible)
        mouseClick(confirm)
        compare(hooks.dbPlayerNames(), ["Boris"])
        tryCompare(screen, "detailId", "")
    }

    function test_theRatingAdjustmentReplacesTheOldOne() {
        const id = hooks.addDbPlayer("Anna")
        hooks.addGame(id, 2, 6)
        openTab(Tabs.Database, "databaseScreen")
        child("databaseScreen").openDetail(id)
        tryVerify(() => child("dbDetailName").visible)
        for (const [typed, expected] of [["-3", 3], ["2.9", 8], ["", 6], ["4", 10]]) {
            mouseClick(child("dbAdjustToggle"))
            const field = child("dbAdjustField")
            tryVerify(() => field.visible && field.activeFocus)
            field.text = typed
            keyClick(Qt.Key_Return)
            compare(hooks.rating(id), expected, "typed " + typed)
            compare(child("dbRating").text, String(expected))
        }
    }

    function test_registrationFindsDatabasePlayers() {
        hooks.addDbPlayer("Anna")
        hooks.addDbPlayer("Joanna")
        hooks.addDbPlayer("Boris")
        const found = PlayersScreen.suggestions("ann").map(s => s.name)
        compare(found, ["Anna", "Joanna"])
    }

    function test_staffMemberShiftAndPay() {
        openTab(Tabs.Staff, "staffScreen")
        verify(child("staffEmpty").visible)
        mouseClick(child("addStaff"))
        const dialog = child("staffDialog")
        tryVerify(() => dialog.opened)
        const save = child("staffDialogSave")
        verify(!save.enabled)
        child("staffNameField").text = "Marko"
        verify(save.enabled)
        mouseClick(child("staffRateField").children[1])
        typeText("-5")
        verify(child("staffRateError").visible, "a negative rate is refused")
        verify(!save.enabled)
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        typeText("150")
        verify(!child("staffRateError").visible)
        verify(insideDialog(save, dialog), "the whole form fits in the dialog")
        mouseClick(save)
        tryVerify(() => !dialog.opened)
        compare(hooks.staffMembers(), [{ "name": "Marko", "role": "dealer", "paymentType": "hourly", "rate": 150 }])

        // Start: the row's button turns into "end"; no second shift can start.
        tryVerify(() => findChild(child("staffList"), "startShift") !== null)
        mouseClick(findChild(child("staffList"), "startShift"))
        compare(hooks.shifts().length, 1)
        tryVerify(() => child("openShiftsCard").visible)
        verify(findChild(child("staffList"), "startShift") === null
               || !findChild(child("staffList"), "startShift").visible)

        // End with 3,5 hours typed by hand: 525.
        mouseClick(findChild(child("openShiftsCard"), "endOpenShift"))
        const end = child("endShiftDialog")
        tryVerify(() => end.opened)
        mouseClick(child("manualHours"))
        tryVerify(() => child("manualHoursField").activeFocus)
        typeText("3,5")
        compare(child("payText").text, "525$", "in the chosen currency")
        mouseClick(child("endShiftConfirm"))
        tryVerify(() => !end.opened)
        compare(hooks.shifts(), [{ "open": false, "earnings": 525, "manualHours": 3.5 }])
        tryVerify(() => !child("openShiftsCard").visible)
    }

    // Notes are kept when the field is left and when the view goes away with a tab switch.
    function test_sessionNotesAreKeptWhenLeftOrWhenTheTabChanges() {
        const id = hooks.addSession("Friday")
        openTab(Tabs.History, "historyScreen")
        tryVerify(() => child("sessionCard") !== null)
        child("sessionCard").Accessible.pressAction()
        tryVerify(() => child("sessionNotes") !== null)
        const notes = child("sessionNotes")
        notes.forceActiveFocus()
        typeText("late")
        elsewhere.forceActiveFocus()
        compare(hooks.sessionNotes(id), "late", "saved when the field loses focus")

        notes.forceActiveFocus()
        typeText(" night")
        hooks.openTab(Tabs.Timer)
        tryVerify(() => child("historyScreen") === null)
        compare(hooks.sessionNotes(id), "late night", "saved when the view goes away")

        // Deleting asks first, then returns to the list.
        openTab(Tabs.History, "historyScreen")
        child("sessionCard").Accessible.pressAction()
        tryVerify(() => child("deleteSession") !== null && child("deleteSession").visible)
        mouseClick(shownInSession(child("deleteSession")))
        verify(child("deleteSessionConfirm").visible)
        compare(hooks.sessionCount(), 1, "nothing is deleted before the answer")
        mouseClick(shownInSession(child("deleteSessionConfirm")))
        compare(hooks.sessionCount(), 0)
        tryVerify(() => child("historyEmpty") !== null && child("historyEmpty").visible)
    }

    // The finish button shows once there are players and the clock has run; it pauses the clock.
    // The detail's print buttons lay out the slips (A4 and the roll) and the summary, each
    // shown in the preview before it goes to a printer or a PDF.
    function test_aGamesSlipsAndSummaryArePreviewed() {
        hooks.addSession("Friday", 1500)
        hooks.openTab(Tabs.History)
        tryVerify(() => child("sessionCard") !== null)
        child("sessionCard").Accessible.pressAction()
        tryVerify(() => child("printSlipsA4") !== null)
        waitForRendering(frame)
        const preview = child("sessionPrintPreview")
        const inPreview = (name) => findChild(preview.contentItem, name)
        const kinds = [["printSlipsA4", "Страница 1 из 1"], ["printSlipsRoll", "Страница 1 из 1"],
                       ["printSummary", "Страница 1 из 1"]]
        for (const [button, pages] of kinds) {
            mouseClick(child(button))
            tryVerify(() => preview.opened, 2000, button)
            compare(inPreview("printPageText").text, pages)
            verify(inPreview("printSheet").source.toString().startsWith("data:image/png;base64,"))
            const pictures = hooks.environment("TABLEMARK_PRINT_PICTURES")
            if (pictures.length > 0) {
                tryCompare(inPreview("printSheet"), "status", Image.Ready)
                waitForRendering(preview.contentItem)
                grabImage(frame.Window.contentItem).save(pictures + "/preview-" + button + ".png")
            }
            mouseClick(inPreview("printClose"))
            tryVerify(() => !preview.visible)
        }
        verify(inPreview("printSheet").height > inPreview("printSheet").width)
    }

    // A season made on the database tab (a refusal first, then by the keyboard), its leader on
    // the card, its standings on the reports tab with their print preview, and deleting it after
    // the question.
    function test_aSeasonFromTheDatabaseTabToTheReports() {
        const anna = hooks.addDbPlayer("Anna")
        const boris = hooks.addDbPlayer("Boris")
        hooks.addGame(anna, 1, 10, Date.now())
        hooks.addGame(boris, 2, 8, Date.now())
        hooks.addGame(boris, 1, 10, Date.now())
        hooks.openTab(Tabs.Database)
        tryVerify(() => child("seasonsMode") !== null)
        waitForRendering(frame)
        mouseClick(child("seasonsMode"))
        tryVerify(() => child("seasonsCard").visible)
        verify(child("seasonsEmpty").visible)
        mouseClick(child("newSeason"))
        const dialog = child("seasonDialog")
        tryVerify(() => dialog.opened)
        const inDialog = (name) => findChild(dialog.contentItem, name)
        mouseClick(inDialog("seasonSave"))
        compare(inDialog("seasonProblem").text, "Дайте сезону название")
        verify(dialog.visible, "a refused season keeps the dialog open")
        mouseClick(inDialog("seasonName"))
        for (const c of "Winter")
            keyClick(c)
        keyClick(Qt.Key_Return)
        tryVerify(() => !dialog.visible)
        tryVerify(() => child("seasonLeader_Winter") !== null)
        compare(child("seasonLeader_Winter").text, "Лидер: Boris · 18")
        const pictures = hooks.environment("TABLEMARK_SEASON_PICTURES")
        if (pictures.length > 0) {
            waitForRendering(frame)
            grabImage(frame).save(pictures + "/seasons-card.png")
        }

        hooks.openTab(Tabs.Reports)
        tryVerify(() => child("standingsCard") !== null && child("standingsCard").visible)
        const card = child("standingsCard")
        compare(card.seasons.standings.map(r => r.name + " " + r.points), ["Boris 18", "Anna 10"])
        if (pictures.length > 0) {
            card.viewport.contentY = card.y
            waitForRendering(frame)
            grabImage(frame).save(pictures + "/standings-card.png")
        }
        waitForRendering(frame)
        mouseClick(child("standingsPrint"))
        const preview = child("standingsPreview")
        tryVerify(() => preview.opened)
        compare(findChild(preview.contentItem, "printPageText").text, "Страница 1 из 1")
        mouseClick(findChild(preview.contentItem, "printClose"))
        tryVerify(() => !preview.visible)

        hooks.openTab(Tabs.Database)
        tryVerify(() => child("seasonsMode") !== null)
        waitForRendering(frame)
        mouseClick(child("seasonsMode"))
        tryVerify(() => child("deleteSeason_Winter") !== null)
        waitForRendering(frame)
        mouseClick(child("deleteSeason_Winter"))
        const ask = child("removeSeasonDialog")
        tryVerify(() => ask.opened)
        mouseClick(findChild(ask.contentItem, "confirmAccept"))
        tryVerify(() => child("seasonsEmpty").visible)
    }

    function test_theFinishButtonAndItsDialog() {
        openTab(Tabs.Timer, "timerScreen")
        const button = child("finishButton")
        verify(!button.visible, "no players yet")
        hooks.addPlayer("Anna")
        hooks.addPlayer("Boris")
        verify(!button.visible, "the clock has not run")
        hooks.startClock()
        tryVerify(() => button.visible)
        mouseClick(button)
        const dialog = child("finishDialog")
        tryVerify(() => dialog.opened)
        verify(!hooks.running, "opening the dialog pauses the clock")
        verify(!child("finishConfirm").enabled, "places are to be given first")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
        verify(!hooks.running, "cancelling does not restart the clock")
        compare(hooks.playerNames().length, 2)
    }

    // A big field still in: the rows are a list that makes only the rows in sight, each takes
    // a typed place, and the buttons stay in the window after a refused place.
    function test_aBigFieldFinishesWithTypedPlaces() {
        openTab(Tabs.Timer, "timerScreen")
        for (let i = 0; i < 80; ++i)
            hooks.addPlayer("P" + i)
        hooks.startClock()
        const button = child("finishButton")
        tryVerify(() => button.visible)
        mouseClick(button)
        const dialog = child("finishDialog")
        tryVerify(() => dialog.opened)
        const rows = child("placeRows")
        tryCompare(rows, "count", 80)
        tryVerify(() => rows.height > 200, 2000, "the list shows rows")
        let made = 0
        const made_ = rows.contentItem.children
        for (let i = 0; i < made_.length; ++i)
            made += made_[i].hasButtons !== undefined ? 1 : 0
        verify(made < 30, "only the rows in sight are made, not " + made)
        compare(child("place_P0_1"), null, "no button per place")
        verify(child("placesToGive").text.indexOf("1–80") >= 0)

        // A row's field, found among the rows the list has made.
        function placeField(name) {
            const made = rows.contentItem.children
            for (let i = 0; i < made.length; ++i) {
                const found = findChild(made[i], "placeField_" + name)
                if (found !== null)
                    return found
            }
            return null
        }
        const field = placeField("P0")
        mouseClick(field)
        keyClick(Qt.Key_5)
        keyClick(Qt.Key_Return)
        compare(field.text, "5")
        const other = placeField("P1")
        mouseClick(other)
        keyClick(Qt.Key_5)
        keyClick(Qt.Key_Return)
        compare(other.text, "", "a place already given is refused")
        verify(child("finishError").text.length > 0)
        for (const name of ["finishError", "finishConfirm", "finishCancel"]) {
            const item = child(name)
            const at = item.mapToItem(frame, 0, 0)
            verify(at.y >= 0 && at.y + item.height <= frame.height, name + " is in sight")
        }
        mouseClick(child("finishCancel"))
        tryVerify(() => !dialog.visible)
    }

    // A month in which hundreds of regulars played: the reports tab's rating of the period
    // makes only the lines in sight, and scrolling the page to its end shows the last place.
    function test_aLongRatingMakesOnlyTheLinesInSight() {
        const regulars = []
        for (let i = 0; i < 300; ++i)
            regulars.push(hooks.addDbPlayer("Regular " + i))
        hooks.addSessionOfRegulars("Saturday", regulars)
        openTab(Tabs.Reports, "reportsScreen")
        const card = child("periodRating")
        tryVerify(() => card.visible)
        const list = findChild(card, "ratingLines")
        tryCompare(list, "count", 300)
        const made = () => {
            let n = 0
            const items = list.contentItem.children
            for (let i = 0; i < items.length; ++i)
                n += items[i].modelData !== undefined ? 1 : 0
            return n
        }
        verify(made() < 60, "lines made: " + made())
        const scroller = child("reportsScroller")
        scroller.contentY = list.parent.mapToItem(scroller.contentItem, 0, 299 * 28).y - 200
        waitForRendering(frame)
        let last = null
        tryVerify(() => {
            const items = list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].modelData !== undefined && items[i].modelData.rank === 300)
                    last = items[i]
            }
            return last !== null
        })
        verify(made() < 60, "lines made at the end: " + made())
        verify(last.mapToItem(scroller, 0, 0).y < scroller.height, "the last place is in sight")
    }
}
