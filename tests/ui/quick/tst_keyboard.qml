import QtQuick
import QtTest
import Tablemark

// Every screen can be worked from the keyboard: Tab reaches every control a person can press,
// in turn, and brings each into sight.
TestCase {
    id: testCase
    name: "Keyboard"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    MainFrame {
        id: frame
        anchors.fill: parent
    }

    function cleanup() {
        AppFrame.setGameMode(Kinds.Tournament)
        AppFrame.setLang("ru")
    }

    // A floor and records with a row of each kind, so every list shows its row controls.
    function init() {
        hooks.reset()
        tryVerify(() => hooks.clearRecords(), 5000, "the record documents load")
        hooks.setBlindLevels(3)
        for (let i = 0; i < 4; ++i)
            hooks.addPlayer("Игрок " + (i + 1), i % 2)
        hooks.addSession("Пятница")
        hooks.addDbPlayer("Анна")
        hooks.addStaffMember("Ольга")
        waitForRendering(frame)
    }

    // What a person presses: Qt's buttons, boxes, fields and sliders whatever their focus policy,
    // the items marked for Tab, and the items that call themselves a button, tab or box to the
    // accessibility interface.
    readonly property var pressableRoles: [Accessible.Button, Accessible.PageTab, Accessible.CheckBox,
        Accessible.RadioButton, Accessible.ComboBox, Accessible.EditableText, Accessible.Slider]
    function isControl(item) {
        if (item.activeFocusOnTab === true)
            return true
        if (item.focusPolicy === undefined)
            return pressableRoles.indexOf(item.Accessible.role) >= 0
        if (item.policy !== undefined)
            return false  // a scroll bar: the wheel and the page keys move it
        return item.pressed !== undefined || item.currentIndex !== undefined
                || item.placeholderText !== undefined || item.stepSize !== undefined
    }
    // Drawn in the window: visible all the way up, with some part inside the window and inside
    // every clipping ancestor.
    function inSight(item) {
        if (!item.visible || item.width <= 0 || item.height <= 0)
            return false
        const box = item.mapToItem(frame, 0, 0, item.width, item.height)
        if (box.x + box.width <= 0 || box.y + box.height <= 0 || box.x >= frame.width
                || box.y >= frame.height)
            return false
        for (let p = item.parent; p && p !== frame; p = p.parent) {
            if (!p.clip)
                continue
            const clipBox = p.mapToItem(frame, 0, 0, p.width, p.height)
            if (box.x + box.width <= clipBox.x || box.y + box.height <= clipBox.y
                    || box.x >= clipBox.x + clipBox.width || box.y >= clipBox.y + clipBox.height)
                return false
        }
        return true
    }
    function controlsIn(item, found) {
        if (!item.visible || !item.enabled)
            return found
        if (isControl(item) && item.width > 0 && item.height > 0)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            controlsIn(item.children[i], found)
        return found
    }
    function describe(item) {
        return (item.objectName || item.Accessible.name || String(item)) + ""
    }

    function test_tabReachesEveryControl_data() {
        const rows = []
        for (let i = 0; i < AppFrame.tabs.length; ++i)
            rows.push({ tag: AppFrame.tabs[i].name, tab: AppFrame.tabs[i].tab })
        return rows
    }
    function test_tabReachesEveryControl(data) {
        hooks.openTab(data.tab)
        waitForRendering(frame)
        // Every control shown, in sight or further down the page, must be reached.
        const expected = controlsIn(frame, [])
        verify(expected.length > 0)
        frame.forceActiveFocus()
        const reached = []
        let first = null
        for (let step = 0; step < expected.length * 3 + 40; ++step) {
            keyClick(Qt.Key_Tab)
            const item = testCase.Window.activeFocusItem
            verify(item !== null, "Tab left the window without focus")
            if (item === first)
                break
            if (first === null)
                first = item
            waitForRendering(frame)
            verify(inSight(item), "focus landed out of sight on " + describe(item))
            reached.push(item)
        }
        const missed = []
        for (const control of expected) {
            // A control counts as reached when it or something inside it (a field's editor) was.
            const hit = reached.some(r => r === control || (r.parent && r.parent === control))
            if (!hit)
                missed.push(describe(control))
        }
        compare(missed, [], "Tab skips " + missed.length + " of " + expected.length + " controls")
    }

    // A dialog's accepting button answers Enter, and Escape closes the dialog without it.
    function test_dialogsTakeEnterAndEscape() {
        // The mode-change question of a game under way.
        hooks.startClock()
        tryVerify(() => AppFrame.switchNeedsConfirmation(), 3000)
        const cash = findChild(frame, "mode_cash")
        const question = findChild(frame, "modeConfirm")
        mouseClick(cash)
        tryVerify(() => question.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !question.visible)
        compare(AppFrame.gameMode, Kinds.Tournament)
        mouseClick(cash)
        tryVerify(() => question.opened)
        keyClick(Qt.Key_Return)
        tryCompare(AppFrame, "gameMode", Kinds.Cash)
        tryVerify(() => !question.visible)
        AppFrame.setGameMode(Kinds.Tournament)

        // The staff dialog: Enter saves the member whose name was typed.
        hooks.openTab(Tabs.Staff)
        tryVerify(() => findChild(frame, "addStaff") !== null)
        waitForRendering(frame)
        const before = hooks.staffMembers().length
        mouseClick(findChild(frame, "addStaff"))
        const dialog = findChild(frame, "staffDialog")
        tryVerify(() => dialog.opened)
        const name = findChild(frame, "staffNameField")
        name.forceActiveFocus()
        for (const c of "Olga")
            keyClick(c)
        keyClick(Qt.Key_Return)
        tryVerify(() => !dialog.visible)
        compare(hooks.staffMembers().length, before + 1)
    }

    // Ctrl+K, a few letters, the arrows and Enter run an action of the floor; a refused offer is
    // greyed with its reason and Enter leaves it be.
    function test_thePaletteRunsAnActionFromTheKeyboard() {
        AppFrame.setLang("en")
        waitForRendering(frame)
        keyClick(Qt.Key_K, Qt.ControlModifier)
        tryVerify(() => findChild(frame, "paletteDialog") !== null)
        const palette = findChild(frame, "paletteDialog")
        tryVerify(() => palette.opened)
        for (const c of "rebuy")
            keyClick(c)
        const offers = findChild(frame, "paletteOffers")
        tryCompare(offers, "count", 4)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => !palette.visible)
        compare(hooks.player(1).rebuys, 2, "the second offer: the second player's rebuy")
        compare(hooks.player(0).rebuys, 0)

        hooks.eliminate(0)
        keyClick(Qt.Key_K, Qt.ControlModifier)
        tryVerify(() => palette.opened)
        for (const c of "out")
            keyClick(c)
        tryCompare(offers, "count", 4)
        // The player already out is listed last, with the reason.
        const last = offers.itemAtIndex(3)
        verify(!last.allowed)
        verify(last.refusal.length > 0)
        for (let i = 0; i < 3; ++i)
            keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        verify(palette.opened, "a refused offer is not run")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !palette.visible)
    }

    // Ctrl+N from any tab: the players screen with the keyboard in the name field, where Enter
    // registers the name typed.
    function test_ctrlNRegistersFromAnyTab() {
        hooks.openTab(Tabs.Timer)
        waitForRendering(frame)
        keyClick(Qt.Key_N, Qt.ControlModifier)
        tryVerify(() => findChild(frame, "nameField") !== null)
        const field = findChild(frame, "nameField")
        tryVerify(() => field.activeFocus)
        for (const c of "Olga")
            keyClick(c)
        keyClick(Qt.Key_Return)
        tryVerify(() => hooks.playerNames().indexOf("Olga") >= 0)
    }

    // A row's editor opened from the last row of a long list at 1280 × 800 stays inside the
    // window, above its button when there is no room below.
    function test_theLastRowsEditorStaysInsideTheWindow() {
        for (let i = 0; i < 12; ++i)
            hooks.addPlayer("P" + (i + 1))
        hooks.openTab(Tabs.Players)
        tryVerify(() => findChild(frame, "playerRow_P12") !== null)
        const row = findChild(frame, "playerRow_P12")
        const button = findChild(row, "bonusButton")
        button.forceActiveFocus()
        waitForRendering(frame)
        keyClick(Qt.Key_Return)
        const editor = findChild(row, "bonusEditor")
        tryVerify(() => editor.opened)
        waitForRendering(frame)
        const panel = editor.background
        const box = panel.mapToItem(frame, 0, 0, panel.width, panel.height)
        verify(box.y >= 0 && box.y + box.height <= frame.height,
               "the editor spans " + box.y + "…" + (box.y + box.height))
        verify(editor.height >= editor.implicitHeight - 1,
               "the editor is squeezed to " + editor.height + " of " + editor.implicitHeight)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !editor.visible)
    }

    // The players list from the keyboard: Ctrl+F finds a player, the arrows walk the rows, a
    // letter acts on the row with the keyboard, Enter opens its menu, F2 renames, Delete removes
    // (and Ctrl+Z brings the entry back).
    function test_thePlayersListIsWorkedFromTheKeyboard() {
        hooks.addPlayer("Anna")
        hooks.addPlayer("Boris")
        hooks.openTab(Tabs.Timer)
        waitForRendering(frame)
        keyClick(Qt.Key_F, Qt.ControlModifier)
        tryVerify(() => findChild(frame, "findField") !== null)
        const find = findChild(frame, "findField")
        tryVerify(() => find.activeFocus)
        for (const c of "bor")
            keyClick(c)
        // A player above goes out and the rows move: the find stays on Boris.
        hooks.eliminate(0)
        tryVerify(() => findChild(frame, "playerRow_Boris").found)
        keyClick(Qt.Key_Return)
        const boris = findChild(frame, "playerRow_Boris")
        tryVerify(() => boris.activeFocus, 3000, "Enter in the search takes the keyboard to the row")

        keyClick(Qt.Key_Up)
        const anna = findChild(frame, "playerRow_Anna")
        tryVerify(() => anna.activeFocus, 3000, "the up arrow walks to the row above")
        keyClick(Qt.Key_R)
        compare(hooks.player(4).rebuys, 1, "R rebuys the player on the row")
        keyClick(Qt.Key_Down)
        tryVerify(() => boris.activeFocus)

        keyClick(Qt.Key_Return)
        const menu = findChild(boris, "actionsMenu")
        tryVerify(() => menu.opened, 3000, "Enter opens the row's menu")
        verify(findChild(menu.contentItem, "menuEliminate").keys === "E")
        verify(findChild(menu.contentItem, "menuToDatabase").visible, "a typed name can join the database")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !menu.visible)
        tryVerify(() => boris.activeFocus, 3000, "closing the menu gives the row the keyboard back")

        keyClick(Qt.Key_F2)
        const rename = findChild(boris, "renameEditor")
        tryVerify(() => rename.opened)
        for (const c of "Bob")
            keyClick(c)
        keyClick(Qt.Key_Return)
        tryVerify(() => !rename.visible)
        compare(hooks.player(5).name, "Bob")

        const row = findChild(frame, "playerRow_Bob")
        row.forceActiveFocus()
        keyClick(Qt.Key_Delete)
        tryVerify(() => hooks.playerNames().indexOf("Bob") < 0, 3000, "Delete removes the entry")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        tryVerify(() => hooks.playerNames().indexOf("Bob") >= 0, 3000, "Ctrl+Z brings it back")
    }

    // The clock and the tabs answer their Ctrl chords from any screen, a text field included; the
    // palette opens a tab by name.
    function test_theClockAndTheTabsAnswerFromAnyScreen() {
        hooks.openTab(Tabs.Players)
        tryVerify(() => findChild(frame, "nameField") !== null)
        const field = findChild(frame, "nameField")
        field.forceActiveFocus()
        keyClick(Qt.Key_Space, Qt.ControlModifier)
        tryVerify(() => hooks.clockRunning(), 3000, "Ctrl+Space starts the clock from a text field")
        keyClick(Qt.Key_Space, Qt.ControlModifier)
        tryVerify(() => !hooks.clockRunning())
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        verify(field.activeFocus)
        compare(hooks.levelIndex, 0, "Ctrl+→ moves the cursor of the text field, not the level")
        keyboardRest().forceActiveFocus()
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        tryCompare(hooks, "levelIndex", 1)

        AppFrame.setLang("en")
        waitForRendering(frame)
        keyClick(Qt.Key_K, Qt.ControlModifier)
        tryVerify(() => findChild(frame, "paletteDialog") !== null)
        const palette = findChild(frame, "paletteDialog")
        tryVerify(() => palette.opened)
        for (const c of "staff tab")
            keyClick(c)
        tryCompare(findChild(frame, "paletteOffers"), "count", 1)
        keyClick(Qt.Key_Return)
        tryCompare(AppFrame, "activeTab", Tabs.Staff)
    }
    // The floor's line for the room from the keyboard: the palette opens the settings' field,
    // Enter puts the line up, and the palette offers to clear it while it stands.
    function test_thePaletteSetsAndClearsTheRoomMessage() {
        AppFrame.setLang("en")
        waitForRendering(frame)
        const runFromPalette = (typed) => {
            keyClick(Qt.Key_K, Qt.ControlModifier)
            tryVerify(() => findChild(frame, "paletteDialog") !== null && findChild(frame, "paletteDialog").opened)
            for (const c of typed)
                keyClick(c)
            tryCompare(findChild(frame, "paletteOffers"), "count", 1)
            keyClick(Qt.Key_Return)
        }
        runFromPalette("message to")
        tryCompare(AppFrame, "activeTab", Tabs.Settings)
        tryVerify(() => findChild(frame, "roomMessageField") !== null)
        const field = findChild(frame, "roomMessageField")
        tryVerify(() => field.activeFocus, 3000, "the message field takes the keyboard")
        for (const c of "Colour up")
            keyClick(c)
        keyClick(Qt.Key_Return)
        const clear = findChild(frame, "clearRoomMessage")
        tryVerify(() => clear.enabled, 3000, "the line stands")
        keyboardRest().forceActiveFocus()
        runFromPalette("clear the message")
        tryVerify(() => !clear.enabled, 3000, "and is cleared")
        compare(field.text, "")
    }
    function keyboardRest() {
        return findChild(frame, "keyboardRest")
    }

    // Every list is walked with the arrows: from a row's stop the down arrow takes the keyboard
    // to the next row and the up arrow back.
    function test_theArrowsWalkEveryList_data() {
        return [{ tag: "structure", tab: Tabs.Blinds }, { tag: "players", tab: Tabs.Players },
                { tag: "payouts", tab: Tabs.Prizes }, { tag: "history", tab: Tabs.History },
                { tag: "database", tab: Tabs.Database }, { tag: "staff", tab: Tabs.Staff }]
    }
    function test_theArrowsWalkEveryList(data) {
        for (let i = 0; i < 8; ++i)
            hooks.addPlayer("P" + (i + 1))
        hooks.addSession("Суббота")
        hooks.addDbPlayer("Борис")
        hooks.addStaffMember("Пётр")
        hooks.openTab(data.tab)
        waitForRendering(frame)
        const inOrder = () => rowsIn(frame, []).sort((a, b) => a.mapToItem(frame, 0, 0).y - b.mapToItem(frame, 0, 0).y)
        const take = (row) => row.takeKeyboard !== undefined ? row.takeKeyboard(0) : row.forceActiveFocus()
        // The first row takes the keyboard, which brings it and the rows after it into sight.
        const first = inOrder()[0]
        verify(first !== undefined, "the list shows a row")
        take(first)
        tryVerify(() => rowOf(testCase.Window.activeFocusItem) === first)
        waitForRendering(frame)
        const rows = inOrder()
        verify(rows.length >= 2 && rows[0] === first, "the list shows " + rows.length + " rows")
        keyClick(Qt.Key_Down)
        tryVerify(() => rowOf(testCase.Window.activeFocusItem) === rows[1], 3000,
                  "the down arrow left the keyboard on " + describe(testCase.Window.activeFocusItem))
        keyClick(Qt.Key_Up)
        tryVerify(() => rowOf(testCase.Window.activeFocusItem) === rows[0])
    }
    // The rows shown: a list's delegate counts where the list has it at its place (not one kept
    // aside for reuse).
    function rowsIn(item, found) {
        if (!item.visible)
            return found
        const view = item.ListView.view
        if (item.listRow === true
                && (view === null || view.itemAtIndex(view.indexAt(item.x + 1, item.y + 1)) === item))
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            rowsIn(item.children[i], found)
        return found
    }
    function rowOf(item) {
        let row = item
        while (row && row.listRow !== true)
            row = row.parent
        return row
    }
}
