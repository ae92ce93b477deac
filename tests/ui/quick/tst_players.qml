import QtQuick
import QtTest
import QtQuick.Templates as T
import Tablemark

TestCase {
    id: testCase
    name: "PlayersScreen"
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
        hooks.openTab(Tabs.Players)
        tryVerify(() => child("playersScreen") !== null)
        waitForRendering(frame)
    }
    function child(name) { return findChild(frame, name) }
    // The row of a player on screen (the list keeps spare rows out of sight).
    function row(name) {
        const items = child("playersList").contentItem.children
        for (let i = 0; i < items.length; ++i) {
            if (items[i].objectName === "playerRow_" + name && items[i].visible)
                return items[i]
        }
        return null
    }
    // An item under `root` in the tree of visible parents (list delegates, popups' content).
    function findItem(root, name) {
        if (root.objectName === name)
            return root
        for (let i = 0; i < root.children.length; ++i) {
            const found = findItem(root.children[i], name)
            if (found)
                return found
        }
        return null
    }
    // An item in one of a row's editors (their content lives in the window's overlay).
    function inEditor(name, editor, objectName) {
        return findItem(inRow(name, editor).contentItem, objectName)
    }
    function inRow(name, objectName) {
        const r = row(name)
        verify(r !== null, "row of " + name)
        return findChild(r, objectName)
    }
    // Types ASCII text key by key into the focused field.
    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }
    function addPlayers(names) {
        for (const n of names)
            hooks.addPlayer(n)
        tryVerify(() => row(names[names.length - 1]) !== null)
    }

    function test_enterAddsTheTrimmedName() {
        const field = child("nameField")
        mouseClick(field)
        field.text = "  Анна  "
        keyClick(Qt.Key_Return)
        compare(hooks.playerNames(), ["Анна"])
        compare(field.text, "")
        verify(field.activeFocus)
        verify(!child("addPlayerButton").enabled, "no name, no add")
        mouseClick(child("quickAddButton"))
        compare(hooks.playerName(1), "Игрок 2")
    }

    function test_registrationClosesOneRowAfterTheMarker() {
        hooks.addRegistrationClose(1)
        addPlayers(["Анна"])
        hooks.goToLevel(1)
        wait(0)
        verify(child("nameField").enabled, "open during the marker row")
        verify(!child("registrationClosedBanner").visible)
        verify(inRow("Анна", "rebuyButton").enabled)

        hooks.goToLevel(2)
        tryVerify(() => child("registrationClosedBanner").visible)
        for (const name of ["nameField", "addPlayerButton", "quickAddButton", "bulkAddButton"])
            verify(!child(name).enabled, name)
        verify(!inRow("Анна", "rebuyButton").enabled, "untyped rebuy")
        verify(inRow("Анна", "addonButton").enabled, "add-ons stay")
    }

    function test_purchaseMenuAfterRegistrationCloses_data() {
        return [
            { tag: "only rebuy types", types: "rebuy", menuEnabled: false },
            { tag: "rebuy and add-on types", types: "both", menuEnabled: true },
        ]
    }
    function test_purchaseMenuAfterRegistrationCloses(data) {
        hooks.configure({ types: data.types })
        hooks.addRegistrationClose(0)
        addPlayers(["Анна"])
        hooks.goToLevel(1)
        const button = inRow("Анна", "purchaseButton")
        tryCompare(button, "enabled", data.menuEnabled)
        if (!data.menuEnabled)
            return
        mouseClick(button)
        const rebuyLine = inEditor("Анна", "purchaseMenu", "buy_rebuy_r1")
        const addonLine = inEditor("Анна", "purchaseMenu", "buy_addon_a1")
        tryVerify(() => addonLine.visible)
        verify(!rebuyLine.enabled, "rebuy types are off")
        verify(addonLine.enabled)
        mouseClick(addonLine)
        compare(hooks.player(0).addons, 1)
        compare(hooks.player(0).typedEntries, 1)
        tryVerify(() => !addonLine.visible, 2000, "the menu closes")
    }

    function test_bulkAddNumbersAfterTheEntries() {
        addPlayers(["Игрок 1", "Игрок 2", "Игрок 3", "Игрок 4"])
        mouseClick(child("bulkAddButton"))
        const dialog = child("bulkDialog")
        const field = findChild(dialog.contentItem, "bulkCount")
        const accept = findChild(dialog.contentItem, "bulkAccept")
        tryVerify(() => field.activeFocus)
        compare(accept.text, "Добавить 5")
        field.text = "3"
        compare(accept.text, "Добавить 3")
        keyClick(Qt.Key_Return)
        compare(hooks.playerNames().slice(4), ["Игрок 5", "Игрок 6", "Игрок 7"])
        tryVerify(() => !dialog.visible)

        mouseClick(child("bulkAddButton"))
        tryVerify(() => field.activeFocus)
        compare(field.text, "3", "the count is kept")
        field.text = "abc"
        compare(accept.text, "Добавить 1")
        keyClick(Qt.Key_Return)
        compare(hooks.playerNames().slice(7), ["Игрок 8"], "text that is no number adds one")
        tryVerify(() => !dialog.visible)
    }

    function test_paymentAfterALaterRebuyIsDueAgain() {
        addPlayers(["Анна"])
        mouseClick(inRow("Анна", "payCash"))
        compare(hooks.player(0).paidAmount, 200)
        compare(hooks.player(0).paymentMethod, "cash")
        tryVerify(() => inRow("Анна", "paidPill").visible)
        verify(!inRow("Анна", "payCash").visible, "nothing due, nothing to pay")

        mouseClick(inRow("Анна", "rebuyButton"))
        tryVerify(() => inRow("Анна", "amountDue").visible)
        compare(inRow("Анна", "amountDue").text, "200$")
        mouseClick(inRow("Анна", "payCard"))
        compare(hooks.player(0).paidAmount, 400)
        compare(hooks.player(0).paymentMethod, "mixed", "200 in cash, then the rebuy by card")
        compare(hooks.player(0).payments, [200, 200])
        tryCompare(inRow("Анна", "paidPill"), "text", "Нал + карта")
    }

    function test_sideSaleAmounts_data() {
        return [
            { tag: "zero", typed: "0", added: false },
            { tag: "text", typed: "abc", added: false },
            { tag: "2.5", typed: "2.5", added: true },
        ]
    }
    function test_sideSaleAmounts(data) {
        addPlayers(["Анна"])
        mouseClick(inRow("Анна", "extraButton"))
        const drinks = inEditor("Анна", "extraEditor", "extra_drinks")
        tryVerify(() => drinks.visible)
        mouseClick(drinks)
        const amount = inEditor("Анна", "extraEditor", "extraAmount")
        tryVerify(() => amount.activeFocus)
        typeText(data.typed)
        keyClick(Qt.Key_Return)
        compare(hooks.player(0).extrasCount, data.added ? 1 : 0)
        compare(hooks.player(0).extrasTotal, data.added ? 2.5 : 0)
        if (data.added)
            tryVerify(() => !amount.visible, 2000, "the editor closes")
        else
            verify(amount.visible, "the editor stays open")
    }

    function test_bonusEditor() {
        addPlayers(["Анна"])
        mouseClick(inRow("Анна", "bonusButton"))
        const field = inEditor("Анна", "bonusEditor", "bonusField")
        tryVerify(() => field.activeFocus)
        typeText("5000")
        keyClick(Qt.Key_Return)
        compare(hooks.player(0).bonusChips, 5000)
        tryVerify(() => inRow("Анна", "bonusBadge").visible)
        // A click outside closes without saving.
        mouseClick(inRow("Анна", "bonusBadge"))
        tryVerify(() => field.activeFocus)
        typeText("7")
        mouseClick(child("nameField"))
        tryVerify(() => !field.visible)
        compare(hooks.player(0).bonusChips, 5000)
    }

    // A knockout credited by mistake is taken back, and a count is corrected, also for a player
    // who is out; a count beyond the game's entries is refused.
    function test_bountyEditor() {
        hooks.configure({ bountyEnabled: true })
        addPlayers(["Анна", "Борис"])
        mouseClick(inRow("Анна", "bountyButton"))
        mouseClick(inRow("Анна", "bountyButton"))
        compare(hooks.player(0).bountyWins, 2)
        mouseClick(inRow("Анна", "bountyBadge"))
        const takeBack = inEditor("Анна", "bountyEditor", "bountyTakeBack")
        tryVerify(() => takeBack.visible)
        mouseClick(takeBack)
        compare(hooks.player(0).bountyWins, 1)
        tryVerify(() => !takeBack.visible)

        hooks.eliminate(0)
        tryVerify(() => inRow("Анна", "restoreButton").visible)
        mouseClick(inRow("Анна", "bountyBadge"))
        const field = inEditor("Анна", "bountyEditor", "bountyField")
        tryVerify(() => field.activeFocus)
        typeText("9")
        keyClick(Qt.Key_Return)
        verify(field.visible, "more knockouts than entries stays open")
        compare(hooks.player(0).bountyWins, 1)
        field.text = "0"
        mouseClick(inEditor("Анна", "bountyEditor", "bountyOk"))
        compare(hooks.player(0).bountyWins, 0)
        tryVerify(() => !inRow("Анна", "bountyBadge").visible)
    }

    function test_commentEditor() {
        addPlayers(["Анна"])
        mouseClick(inRow("Анна", "commentButton"))
        const area = inEditor("Анна", "commentEditor", "commentArea")
        tryVerify(() => area.activeFocus)
        area.insert(0, "сидит у окна")
        keyClick(Qt.Key_Return, Qt.ShiftModifier)
        typeText("  ")
        mouseClick(child("nameField"))
        tryVerify(() => !area.visible)
        compare(hooks.player(0).comment, "сидит у окна", "a click outside keeps the text, trimmed")
        tryVerify(() => inRow("Анна", "playerComment").visible)

        mouseClick(inRow("Анна", "commentButton"))
        tryVerify(() => area.activeFocus)
        compare(area.text, "сидит у окна")
        mouseClick(inEditor("Анна", "commentEditor", "commentClear"))
        compare(hooks.player(0).comment, "")

        mouseClick(inRow("Анна", "commentButton"))
        tryVerify(() => area.activeFocus)
        typeText("abc")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !area.visible)
        compare(hooks.player(0).comment, "", "Escape leaves the comment as it was")
    }

    function test_restoreReturnsToRegistrationOrder() {
        addPlayers(["Анна", "Борис", "Вера"])
        mouseClick(inRow("Анна", "eliminateButton"))
        mouseClick(inRow("Вера", "eliminateButton"))
        const list = child("playersList")
        // Still in first; the eliminated newest first under the divider.
        tryVerify(() => list.itemAtIndex(2) && list.itemAtIndex(2).name === "Анна")
        compare(list.itemAtIndex(0).name, "Борис")
        compare(list.itemAtIndex(1).name, "Вера")
        // The divider stands above the first one out.
        verify(list.itemAtIndex(1).startsEliminated)
        verify(!list.itemAtIndex(2).startsEliminated)
        compare(findChild(list.itemAtIndex(1), "eliminatedDivider").text, "Выбыл (2)")

        mouseClick(inRow("Анна", "restoreButton"))
        tryVerify(() => list.itemAtIndex(0).name === "Анна")
        compare(list.itemAtIndex(1).name, "Борис")
        compare(list.itemAtIndex(2).name, "Вера")
        compare(child("remainingCount").text, "2")
    }

    // A double click on "Выбыл" puts out one player: the row moves away and the next slides
    // under the pointer, but the second click of the pair does nothing to it.
    function test_aDoubleClickOnOutPutsOutOnePlayer() {
        addPlayers(["Анна", "Борис", "Вера"])
        const button = inRow("Анна", "eliminateButton")
        mouseDoubleClickSequence(button)
        tryVerify(() => hooks.player(0).isEliminated)
        wait(50)
        compare(hooks.player(1).isEliminated, false, "Борис, now under the pointer, stays in")
        compare(child("remainingCount").text, "2")
    }

    function test_clearAllAsksFirst() {
        addPlayers(["Анна", "Борис"])
        mouseClick(child("clearAllButton"))
        const dialog = child("clearAllConfirm")
        tryVerify(() => dialog.opened)
        verify(findChild(dialog.contentItem, "confirmMessage").text.indexOf("(2)") >= 0)
        mouseClick(findChild(dialog.contentItem, "confirmCancel"))
        tryVerify(() => !dialog.visible)
        compare(hooks.playerCount, 2, "cancel removes nothing")

        mouseClick(child("clearAllButton"))
        tryVerify(() => dialog.opened)
        mouseClick(findChild(dialog.contentItem, "confirmAccept"))
        compare(hooks.playerCount, 0)
        tryVerify(() => child("noPlayersCard").visible)
    }

    function test_undoBringsARemovedPlayerBackWhole() {
        addPlayers(["Анна", "Борис", "Вера"])
        mouseClick(inRow("Борис", "rebuyButton"))
        mouseClick(inRow("Борис", "payCard"))
        const before = hooks.player(1)
        mouseMove(row("Борис"))
        const remove = inRow("Борис", "removeButton")
        tryVerify(() => remove.visible)
        mouseClick(remove)
        compare(hooks.playerNames(), ["Анна", "Вера"])
        const action = findChild(noticeBar, "noticeAction")
        tryVerify(() => action.visible)
        mouseClick(action)
        compare(hooks.playerNames(), ["Анна", "Борис", "Вера"])
        compare(hooks.player(1), before)
    }

    // A regular picked from the suggestions joins the list, whether the list was empty (the
    // "clear all" button then appears and the row relays out under the open suggestions) or not.
    function test_pickFromTheDatabase_data() {
        return [
            { tag: "empty list", before: [] },
            { tag: "full list", before: ["Анна", "Борис"] },
        ]
    }
    function test_pickFromTheDatabase(data) {
        tryVerify(() => hooks.clearRecords(), 5000, "the record documents load")
        hooks.addDbPlayer("Ivan Petrov")
        hooks.addDbPlayer("Ivan Sidorov")
        if (data.before.length > 0)
            addPlayers(data.before)
        const field = child("nameField")
        mouseClick(field)
        typeText("Iva")
        let line = null
        tryVerify(() => (line = findItem(T.Overlay.overlay, "suggestion_Ivan Petrov")) !== null)
        waitForRendering(frame)
        mouseClick(line)
        tryCompare(hooks, "playerCount", data.before.length + 1)
        compare(hooks.playerNames(), data.before.concat(["Ivan Petrov"]))
        compare(field.text, "")
        waitForRendering(frame)
        verify(field.activeFocus, "the name field keeps the keyboard")

        // The other regular through the accessibility action.
        field.text = "Iva"
        tryVerify(() => (line = findItem(T.Overlay.overlay, "suggestion_Ivan Sidorov")) !== null)
        line.Accessible.pressAction()
        tryCompare(hooks, "playerCount", data.before.length + 2)
        compare(hooks.playerNames(), data.before.concat(["Ivan Petrov", "Ivan Sidorov"]))
        waitForRendering(frame)
    }
}
