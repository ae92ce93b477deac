import QtQuick
import QtTest
import Tablemark

TestCase {
    id: testCase
    name: "BlindsScreen"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    MainFrame {
        id: frame
        anchors.fill: parent
    }

    function init() {
        hooks.reset()
        hooks.openTab(Tabs.Blinds)
        tryVerify(() => child("blindsScreen") !== null)
        waitForRendering(frame)
    }
    function child(name) { return findChild(frame, name) }
    // Scrolls the tab so that `item` is in view, and gives it back.
    function shown(item) {
        verify(item !== null, "item exists")
        const scroller = child("blindsScroller")
        const top = item.mapToItem(scroller.contentItem, 0, 0).y
        scroller.contentY = Math.max(0, Math.min(top - 200, scroller.contentHeight - scroller.height))
        waitForRendering(frame)
        return item
    }
    function click(item) { mouseClick(shown(item)) }
    function editor() { return child("structureCard").structure }
    function library() { return child("templatePanel").library }
    // The row at `index` of the level list, scrolled into view.
    function row(index) {
        // Only the rows in sight are made: bring the row's place into view first.
        const list = child("levelList")
        const scroller = child("blindsScroller")
        const top = list.parent.mapToItem(scroller.contentItem, 0, index * 48).y
        scroller.contentY = Math.max(0, Math.min(top - 200, scroller.contentHeight - scroller.height))
        let found = null
        tryVerify(() => {
            const items = child("levelList").contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].objectName === "levelRow" + index)
                    found = items[i]
            }
            return found !== null
        }, 2000, "row " + index)
        return shown(found)
    }
    // The template card at `index`, in view.
    function card(index) {
        const items = child("templateCards").contentItem.children
        const cards = []
        for (let i = 0; i < items.length; ++i) {
            if (items[i].objectName === "templateCard")
                cards.push(items[i])
        }
        cards.sort((a, b) => a.x - b.x)
        return shown(cards[index])
    }
    function inRow(index, name) { return findChild(row(index), name) }
    function typeInto(field, text) {
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const c of text)
            keyClick(c)
    }
    function level(index) { return hooks.levels()[index] }
    function dismissNotices() {
        while (Notices.showing)
            Notices.dismiss()
    }

    function test_addButtonsProposeTheNextRows() {
        const count = hooks.levels().length
        click(child("addLevel"))
        const added = level(count)
        compare([added.type, added.sb, added.bb, added.ante, added.duration],
                ["blind", 10000, 20000, 1000, 900])
        click(child("addBreak"))
        compare([level(count + 1).type, level(count + 1).duration], ["break", 600])
        // After a break the proposal still carries on from the last level.
        click(child("addLevel"))
        compare([level(count + 2).sb, level(count + 2).bb], [20000, 40000])
        click(child("addRegClose"))
        compare(level(count + 3).type, "registration_close")
        compare(findChild(inRow(count + 3, "minutesCell"), "cellText").text, "1")
        compare(inRow(count + 3, "rowCaption").text, "ЗАКРЫТИЕ РЕГИСТРАЦИИ")
    }

    function test_anEmptyStructureSaysHowToBegin() {
        hooks.clearLevels()
        verify(child("emptyStructure").visible)
        click(child("addLevel"))
        compare([level(0).sb, level(0).bb, level(0).ante, level(0).duration], [100, 200, 0, 900])
        verify(!child("emptyStructure").visible)
    }

    function test_editingOneNumberInPlace() {
        const cell = inRow(0, "smallBlindCell")
        const input = findChild(cell, "cellInput")
        mouseClick(cell)
        tryVerify(() => input.visible && input.activeFocus, 1000, "the field opens focused")
        compare(input.text, "25")
        // Refused values keep the field open and the number unchanged.
        for (const refused of ["-5", ""]) {
            typeInto(input, refused)
            keyClick(Qt.Key_Return)
            verify(input.visible, "still open after " + refused)
            compare(level(0).sb, 25)
        }
        typeInto(input, "12.7")
        keyClick(Qt.Key_Return)
        verify(!input.visible)
        compare(level(0).sb, 12)

        // Escape closes without saving.
        mouseClick(inRow(0, "bigBlindCell"))
        const bb = findChild(inRow(0, "bigBlindCell"), "cellInput")
        tryVerify(() => bb.activeFocus)
        typeInto(bb, "999")
        keyClick(Qt.Key_Escape)
        verify(!bb.visible)
        compare(level(0).bb, 50)

        // Minutes are stored as seconds; leaving the field saves it.
        const minutes = inRow(1, "minutesCell")
        mouseClick(minutes)
        const minutesInput = findChild(minutes, "cellInput")
        tryVerify(() => minutesInput.activeFocus)
        typeInto(minutesInput, "20")
        mouseClick(inRow(1, "anteCell"))
        tryVerify(() => !minutesInput.visible)
        compare(level(1).duration, 1200)
        compare(findChild(minutes, "cellText").text, "20")
    }

    // What was typed is stored however the field is left: a click on blank space, another tab;
    // a minutes cell opened and left as it was changes nothing.
    function test_aTypedNumberIsKeptHoweverTheFieldIsLeft() {
        const sb = findChild(inRow(0, "smallBlindCell"), "cellInput")
        mouseClick(inRow(0, "smallBlindCell"))
        tryVerify(() => sb.activeFocus)
        typeInto(sb, "30")
        const card = child("structureCard")
        mouseClick(card.parent, card.x + 40, card.y - 7)
        tryVerify(() => !sb.visible)
        compare(level(0).sb, 30)

        hooks.setDuration(2, 90)
        const minutes = inRow(2, "minutesCell")
        mouseClick(minutes)
        const minutesInput = findChild(minutes, "cellInput")
        tryVerify(() => minutesInput.activeFocus)
        compare(minutesInput.text, "2")
        keyClick(Qt.Key_Return)
        tryVerify(() => !minutesInput.visible)
        compare(level(2).duration, 90, "the 90-second row keeps its length")

        mouseClick(inRow(0, "bigBlindCell"))
        const bb = findChild(inRow(0, "bigBlindCell"), "cellInput")
        tryVerify(() => bb.activeFocus)
        typeInto(bb, "70")
        mouseClick(child("tab_timer"))
        tryVerify(() => child("blindsScreen") === null)
        tryVerify(() => level(0).bb === 70, 1000, "kept once the screen has gone")
    }

    function test_editingNeverMovesTheClock() {
        hooks.goToLevel(3)
        hooks.setRemaining(250000)
        const id = level(3).id
        mouseClick(inRow(3, "deleteLevel"))
        compare(hooks.levelIndex, 3)
        compare(hooks.timeRemaining(), 250000)
        verify(hooks.levelIds().indexOf(id) < 0)
        // The highlight stays on index 3, now another row.
        verify(row(3).current)
        verify(!row(2).current)

        // Moving the current row up leaves the highlight on the index.
        const current = level(3).id
        editor().pickUp(3)
        editor().step(-2)
        editor().drop()
        compare(level(1).id, current)
        compare(hooks.levelIndex, 3)
        verify(row(3).current)
    }

    function test_aShortPressStartsNoDrag() {
        const before = hooks.levelIds()
        const handle = inRow(2, "dragHandle")
        mousePress(handle, 15, 24)
        mouseMove(handle, 15, 27)
        verify(editor().pickedIndex === -1, "3 px is no drag")
        mouseRelease(handle, 15, 27)
        compare(hooks.levelIds(), before)
    }

    function test_draggingTheHandleMovesTheRow() {
        const before = hooks.levelIds()
        const handle = inRow(1, "dragHandle")
        const height = row(1).height
        // Pointer positions in the list's frame: the row moves under the pointer.
        const list = child("levelList")
        const start = handle.mapToItem(list, 15, 24)
        mousePress(list, start.x, start.y)
        for (let dy = 8; dy <= 2 * height; dy += 8)
            mouseMove(list, start.x, start.y + dy)
        compare(editor().pickedIndex, 1)
        compare(editor().targetIndex, 3)
        verify(row(1).opacity < 0.5, "the dragged row is faded")
        mouseRelease(list, start.x, start.y + 2 * height)
        const expected = before.slice()
        expected.splice(3, 0, expected.splice(1, 1)[0])
        compare(hooks.levelIds(), expected)
        compare(editor().pickedIndex, -1)

        // Let go outside the list, the row goes back where it was.
        const again = inRow(1, "dragHandle").mapToItem(list, 15, 24)
        mousePress(list, again.x, again.y)
        for (let dy = 8; dy <= 2 * height; dy += 8)
            mouseMove(list, again.x, again.y + dy)
        compare(editor().targetIndex, 3)
        mouseMove(list, list.width + 30, again.y + 2 * height)
        mouseRelease(list, list.width + 30, again.y + 2 * height)
        compare(hooks.levelIds(), expected)
        compare(editor().pickedIndex, -1)

        // A press on the row outside the handle moves nothing.
        const number = inRow(5, "rowNumber")
        mousePress(number)
        mouseMove(number, 10, 100)
        mouseRelease(number, 10, 100)
        compare(hooks.levelIds(), expected)
    }

    function test_keyboardReordering() {
        const before = hooks.levelIds()
        const handle = inRow(6, "dragHandle")
        handle.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(editor().pickedIndex, 6)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(editor().targetIndex, 4)
        keyClick(Qt.Key_Escape)
        compare(editor().pickedIndex, -1)
        compare(hooks.levelIds(), before)

        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Space)
        const expected = before.slice()
        expected.splice(4, 0, expected.splice(6, 1)[0])
        compare(hooks.levelIds(), expected)
        verify(handle.activeFocus, "the moved row keeps the keys")
    }

    function test_templateCardsSummariseTheirStructure() {
        verify(!child("templateCards").visible, "no templates on a fresh start")
        hooks.saveTemplate("Турбо", 15, 20, 3, 10, 200, "$")
        hooks.saveTemplate("Ровно пять", 15, 20, 0, 0, 200, "$")
        hooks.saveTemplate("Короткий", 3, 15, 0, 0, 200, "")
        const cards = library().cards
        compare(cards.length, 3)
        compare(cards[0].summary, "15 уровней | ~5ч 30мин")
        compare(cards[1].summary, "15 уровней | ~5ч")
        compare(cards[2].summary, "3 уровня | ~45мин")
        compare(cards[2].buyIn, "Бай-ин: 200₴")
        tryVerify(() => child("templateCards").visible)

        // Updating keeps the name and place; deleting takes the card away at once.
        mouseClick(findChild(card(0), "updateTemplate"))
        compare(hooks.templateNames(), ["Турбо", "Ровно пять", "Короткий"])
        compare(library().cards[0].summary, "17 уровней | ~4ч 45мин")
        verify(!child("loadTemplateDialog").opened, "updating opens no confirmation")
        mouseClick(findChild(card(0), "deleteTemplate"))
        compare(hooks.templateNames(), ["Ровно пять", "Короткий"])
    }

    function test_loadingATemplateAsksThenResetsTheClock() {
        hooks.saveTemplate("Евро", 4, 20, 1, 10, 300, "€")
        hooks.finalizePayouts([500, 300])
        hooks.goToLevel(5)
        hooks.startClock()
        mouseClick(card(0))
        const dialog = child("loadTemplateDialog")
        tryVerify(() => dialog.opened)
        compare(child("loadName").text, "Евро")
        compare(child("loadSummary").text, "4 уровня | ~1ч 30мин | 100/200 → 400/800")
        verify(child("loadSettings").text.startsWith("Бай-ин: 300€"), child("loadSettings").text)
        mouseClick(child("loadCancel"))
        tryVerify(() => !dialog.visible)
        verify(hooks.running)

        mouseClick(card(0))
        tryVerify(() => dialog.opened)
        mouseClick(child("loadConfirm"))
        tryVerify(() => !dialog.visible)
        verify(!hooks.running)
        compare(hooks.levelIndex, 0)
        compare(hooks.timeRemaining(), 20 * 60000)
        verify(!hooks.finalized())
        compare(hooks.levels().length, 5)
        compare(JSON.parse(hooks.configJson()).buyIn, 300)
    }

    function test_theSaveDialogKeepsWhatWasTypedWhenCancelled() {
        click(child("saveTemplate"))
        const dialog = child("saveTemplateDialog")
        const field = child("templateNameField")
        tryVerify(() => dialog.opened && field.activeFocus)
        verify(!child("saveTemplateConfirm").enabled)
        keyClick(Qt.Key_Space)
        verify(!child("saveTemplateConfirm").enabled, "blanks are no name")
        for (const c of "Deep")
            keyClick(c)
        mouseClick(child("saveTemplateCancel"))
        tryVerify(() => !dialog.visible)
        compare(hooks.templateNames(), [])

        click(child("saveTemplate"))
        tryVerify(() => dialog.opened && field.activeFocus)
        compare(field.text, " Deep")
        field.text = " Дипстек "
        keyClick(Qt.Key_Return)
        tryVerify(() => !dialog.visible)
        compare(hooks.templateNames(), ["Дипстек"])
        click(child("saveTemplate"))
        tryVerify(() => dialog.opened)
        compare(field.text, "")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
    }

    function test_exportThenImportGivesTheSameList() {
        const file = hooks.scratchFile("blind-structure.json")
        const before = hooks.levels()
        hooks.goToLevel(4)
        hooks.setRemaining(123000)
        library().exportTo(file)
        tryVerify(() => hooks.readFile(file).length > 0)
        verify(hooks.readFile(file).startsWith("[\n  {\n    \"id\": "))
        tryVerify(() => Notices.showing)
        verify(Notices.text.indexOf("blind-structure.json") >= 0, Notices.text)
        dismissNotices()

        click(child("addBreak"))
        mouseClick(inRow(0, "deleteLevel"))
        dismissNotices()
        library().importFrom(file)
        tryVerify(() => JSON.stringify(hooks.levels()) === JSON.stringify(before))
        compare(hooks.levelIndex, 4)
        compare(hooks.timeRemaining(), 123000)
        verify(!Notices.showing)
    }

    // The save dialog: a folder typed, an empty name refused with a reason, "Сохранить" writes
    // the file, a file already there is replaced only after asking, and the next export starts
    // in the same folder.
    function test_exportThroughTheSaveDialog() {
        const file = hooks.writeFile("old.json", "[]")
        const folder = file.toString().replace("file://", "").replace("/old.json", "")
        click(child("exportJson"))
        const dialog = child("exportChooser")
        tryVerify(() => dialog.opened)
        const inDialog = (name) => findChild(dialog.contentItem, name)
        const nameField = inDialog("saveFileName")
        compare(nameField.text, "blind-structure.json")
        verify(nameField.activeFocus, "the name takes the keyboard")

        const folderField = inDialog("saveFolderField")
        folderField.text = folder
        folderField.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryVerify(() => findItem(inDialog("saveFolderList"), "old.json") !== null)

        nameField.text = ""
        nameField.textEdited()
        mouseClick(inDialog("saveFileAccept"))
        verify(dialog.opened, "no name, no file")
        verify(inDialog("saveFileError").visible)

        nameField.text = "old"
        nameField.textEdited()
        mouseClick(inDialog("saveFileAccept"))
        verify(inDialog("saveFileReplaceQuestion").visible, "old.json is there: asked first")
        compare(hooks.readFile(file), "[]")
        mouseClick(inDialog("saveFileAccept"))
        tryVerify(() => !dialog.visible)
        tryVerify(() => hooks.readFile(file).startsWith("[\n  {"))
        dismissNotices()

        click(child("exportJson"))
        tryVerify(() => dialog.opened)
        compare(folderField.text, folder, "the next export starts in the same folder")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
    }
    // An item under `root` whose text is `text`.
    function findItem(root, text) {
        if (root.text === text)
            return root
        for (let i = 0; i < root.children.length; ++i) {
            const found = findItem(root.children[i], text)
            if (found)
                return found
        }
        return null
    }

    function test_importsThatChangeNothing() {
        const before = hooks.levelIds()
        for (const quiet of ["[]", "{\"type\":\"break\",\"duration\":600}", "null"]) {
            library().importFrom(hooks.writeFile("quiet.json", quiet))
            wait(50)
            compare(hooks.levelIds(), before)
            verify(!Notices.showing, quiet + " shows nothing")
        }
        library().importFrom(hooks.writeFile(
            "negative.json", "[{\"type\":\"blind\",\"smallBlind\":1,\"bigBlind\":2,\"ante\":-5,\"duration\":60}]"))
        tryVerify(() => Notices.showing)
        verify(Notices.text.indexOf("Invalid blind level structure in JSON") >= 0, Notices.text)
        compare(hooks.levelIds(), before)
        dismissNotices()
        library().importFrom(hooks.writeFile("broken.json", "[{"))
        tryVerify(() => Notices.showing)
        verify(Notices.text.indexOf("Invalid JSON file") >= 0, Notices.text)
        dismissNotices()
    }

    function test_numberFieldsStoreWholeNumbersAsTyped() {
        const buyIn = child("buyInField")
        click(buyIn)
        tryVerify(() => buyIn.activeFocus)
        typeInto(buyIn, "12abc")
        compare(buyIn.text, "12")
        compare(JSON.parse(hooks.configJson()).buyIn, 12)
        buyIn.selectAll()
        keyClick(Qt.Key_Backspace)
        compare(buyIn.text, "0")
        compare(JSON.parse(hooks.configJson()).buyIn, 0)

        // A negative number is refused, with the reason under the field.
        const guarantee = child("guaranteeField")
        click(guarantee)
        typeInto(guarantee, "-5")
        compare(guarantee.text, "0")
        compare(JSON.parse(hooks.configJson()).guarantee, 0)
        const refusal = findChild(guarantee, "fieldRefusal")
        verify(refusal.visible)
        compare(refusal.text, "Не меньше 0")
        keyClick("7")
        verify(!refusal.visible, "the next number typed takes the reason away")
    }

    function test_bountySwitchShowsItsAmount() {
        const amount = child("bountyAmountField")
        verify(!amount.visible)
        click(child("bountyEnabledSwitch"))
        tryVerify(() => amount.visible)
        compare(amount.text, "50")
        compare(amount.Accessible.name, "Баунти ($)")
        compare(JSON.parse(hooks.configJson()).bountyEnabled, true)
    }

    // A switch changes its setting by every action it offers, not only its look.
    function test_switchesFollowEveryAccessibleAction() {
        const bounty = child("bountyEnabledSwitch")
        bounty.Accessible.toggleAction()
        compare(JSON.parse(hooks.configJson()).bountyEnabled, true, "the toggle action")
        verify(bounty.checked)
        const own = child("winnerKeepsOwnBountySwitch")
        tryVerify(() => own.visible)
        own.Accessible.pressAction()
        compare(JSON.parse(hooks.configJson()).winnerKeepsOwnBounty, true, "the press action")
        own.Accessible.toggleAction()
        compare(JSON.parse(hooks.configJson()).winnerKeepsOwnBounty, false)
        verify(!own.checked, "the look follows the setting")
        bounty.Accessible.pressAction()
        compare(JSON.parse(hooks.configJson()).bountyEnabled, false)
        tryVerify(() => !own.visible)
    }

    function test_rebuyTypes() {
        const hint = child("rebuyTypesHint")
        verify(hint.visible)
        verify(hint.text.startsWith("Стандартные: ребай 200$ ("), hint.text)
        click(child("addRebuyType"))
        click(child("addRebuyType"))
        verify(!hint.visible)
        let types = JSON.parse(hooks.configJson()).rebuyTypes
        compare(types.map(t => t.name), ["Ребай", "Ребай 2"])
        compare([types[0].price, types[0].chips, types[0].isAddon], [200, 15000, false])
        const second = child("rebuyTypeRow1")
        click(findChild(second, "typeKind"))
        compare(findChild(second, "typeKind").text, "Адд-он")
        const price = findChild(second, "typePrice")
        click(price)
        typeInto(price, "450")
        types = JSON.parse(hooks.configJson()).rebuyTypes
        compare([types[1].price, types[1].isAddon], [450, true])
        click(findChild(child("rebuyTypeRow0"), "typeDelete"))
        compare(JSON.parse(hooks.configJson()).rebuyTypes.map(t => t.name), ["Ребай 2"])
    }

    function test_aPictureOverEightMegabytesIsRefused() {
        const picker = child("backgroundCard").picker
        picker.choose(hooks.writeFile("big.jpg", "", 8 * 1024 * 1024 + 1))
        tryCompare(child("backgroundError"), "text", "Файл больше 8 МБ — выберите меньше или сожмите")
        verify(child("backgroundError").visible)
        verify(!picker.hasImage)
        verify(!picker.busy)
    }

    function test_cashModeShowsOnlyTheCashForm() {
        const before = hooks.levelIds()
        hooks.setCashMode(true)
        tryVerify(() => child("cashSettingsCard").visible)
        verify(!child("structureCard").visible)
        verify(!child("tournamentSettingsCard").visible)
        const interval = child("breakIntervalMinField")
        click(interval)
        typeInto(interval, "90")
        compare(JSON.parse(hooks.cashJson()).breakIntervalMin, 90)
        hooks.setCashMode(false)
        tryVerify(() => child("structureCard").visible)
        compare(hooks.levelIds(), before)
    }

    // The longest structure makes only the rows in sight, and scrolling the page to its end
    // shows the last row.
    function test_aLongStructureMakesOnlyTheRowsInSight() {
        hooks.setBlindLevels(500)
        const list = child("levelList")
        tryCompare(list, "count", 500)
        waitForRendering(frame)
        const made = () => {
            let n = 0
            const items = list.contentItem.children
            for (let i = 0; i < items.length; ++i)
                n += items[i].objectName.startsWith("levelRow") ? 1 : 0
            return n
        }
        verify(made() < 40, "rows made: " + made())
        const last = row(499)
        verify(made() < 40, "rows made at the end: " + made())
        const at = last.mapToItem(child("blindsScroller"), 0, 0).y
        verify(at >= 0 && at + last.height <= child("blindsScroller").height, "the last row is in sight")
        compare(findChild(last, "rowNumber").text, "500")
    }
}
