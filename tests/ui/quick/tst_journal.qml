import QtQuick
import QtTest
import Tablemark

TestCase {
    id: testCase
    name: "Journal"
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
        hooks.openTab(Tabs.Players)
        tryVerify(() => child("playersScreen") !== null)
        waitForRendering(frame)
    }
    function child(name) { return findChild(frame, name) }
    function row(list, prefix, name) {
        const items = child(list).contentItem.children
        for (let i = 0; i < items.length; ++i) {
            if (items[i].objectName === prefix + name && items[i].visible)
                return items[i]
        }
        return null
    }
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
    function register(name) {
        const field = child("nameField")
        mouseClick(field)
        field.text = name
        keyClick(Qt.Key_Return)
        tryVerify(() => row("playersList", "playerRow_", name) !== null)
    }
    function rowButton(name, objectName) {
        return findChild(row("playersList", "playerRow_", name), objectName)
    }
    function journalLines() {
        const items = child("journalList").contentItem.children
        const lines = []
        for (let i = 0; i < items.length; ++i) {
            if (items[i].objectName.startsWith("journalLine_") && items[i].visible)
                lines.push({ index: items[i].index, words: items[i].words, undone: items[i].undone })
        }
        lines.sort((a, b) => a.index - b.index)
        return lines.map(l => l.words + (l.undone ? " [undone]" : ""))
    }

    // Three refusals a person meets at the desk, each told in the notice line with its reason.
    function test_refusalsShowTheirReason() {
        // A side sale of nothing.
        register("Anna")
        mouseClick(rowButton("Anna", "extraButton"))
        const editor = findChild(row("playersList", "playerRow_", "Anna"), "extraEditor")
        const drinks = findItem(editor.contentItem, "extra_drinks")
        tryVerify(() => drinks.visible)
        mouseClick(drinks)
        const amount = findItem(editor.contentItem, "extraAmount")
        tryVerify(() => amount.activeFocus)
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_Return)
        tryVerify(() => hooks.noticeText() === "Сумма должна быть больше нуля", 2000, hooks.noticeText())
        keyClick(Qt.Key_Escape)
        Notices.dismiss()

        // The previous level from the first one, by the arrow key on the clock.
        hooks.openTab(Tabs.Timer)
        tryVerify(() => child("timerScreen") !== null)
        child("keyboardRest").forceActiveFocus()
        keyClick(Qt.Key_Left)
        compare(hooks.noticeText(), "Это первый уровень")
        Notices.dismiss()

        // Undo across a reset of the clock.
        mouseClick(child("resetButton"))
        const confirm = child("resetConfirm")
        if (confirm && confirm.opened)
            mouseClick(findChild(confirm.contentItem, "confirmAccept"))
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        verify(hooks.noticeText().startsWith("Дальше отмена не идёт: "), hooks.noticeText())
        verify(hooks.noticeText().endsWith("Часы сброшены"), hooks.noticeText())
        compare(hooks.playerCount, 1, "nothing was undone")
    }

    // The sidebar's buttons and the keys undo and redo the last action from any tab, and the
    // journal tab lists the evening in words, newest first.
    function test_undoAndRedoFromTheButtonsAndTheKeys() {
        register("Anna")
        register("Boris")
        mouseClick(rowButton("Boris", "rebuyButton"))
        compare(hooks.player(1).rebuys, 1)

        child("keyboardRest").forceActiveFocus()
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(hooks.player(1).rebuys, 0)
        compare(hooks.noticeText(), "Отменено: Boris: ребай (200$)")
        keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
        compare(hooks.player(1).rebuys, 1)

        const undo = child("undoButton")
        verify(undo.enabled)
        compare(undo.tooltip, "Отменить: Boris: ребай (200$)")
        mouseClick(undo)
        compare(hooks.player(1).rebuys, 0)
        undo.Accessible.pressAction()
        compare(hooks.playerNames(), ["Anna"], "the second registration is undone too")

        hooks.openTab(Tabs.Journal)
        tryVerify(() => child("journalScreen") !== null)
        tryVerify(() => journalLines().length >= 4)
        compare(journalLines().slice(0, 4), ["Boris: ребай (200$) [undone]",
                                 "Boris: регистрация (200$) [undone]",
                                 "Anna: регистрация (200$)",
                                 "Часы сброшены"])
        mouseClick(child("journalRedo"))
        compare(hooks.playerNames(), ["Anna", "Boris"])
        tryCompare(child("journalRedo"), "tooltip", "Повторить: Boris: ребай (200$)")
    }

    // A player knocked out by mistake long ago is put back in from the journal's line; the
    // places of those out after them move up.
    function test_reinstateFromTheJournal() {
        for (const name of ["A", "B", "C", "D", "E"])
            hooks.addPlayer(name)
        tryVerify(() => row("playersList", "playerRow_", "E") !== null)
        for (const name of ["A", "B", "C"]) {
            mouseClick(rowButton(name, "eliminateButton"))
        }
        compare(hooks.player(0).finishPosition, 5)
        compare(hooks.player(2).finishPosition, 3)

        hooks.openTab(Tabs.Journal)
        tryVerify(() => child("journalScreen") !== null)
        tryVerify(() => journalLines().length >= 3)
        compare(journalLines()[2], "выбыл A, место 5")
        const line = row("journalList", "journalLine_", "2")
        const reinstate = findChild(line, "journalReinstate")
        verify(reinstate.visible)
        mouseClick(reinstate)
        compare(hooks.player(0).finishPosition, undefined)
        compare(hooks.player(1).finishPosition, 5)
        compare(hooks.player(2).finishPosition, 4)
        tryVerify(() => !reinstate.visible)
    }
}
