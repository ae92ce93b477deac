import QtQuick
import QtTest
import Tablemark

TestCase {
    id: testCase
    name: "TimerScreen"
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
        waitForRendering(frame)
        const screen = findChild(frame, "timerScreen")
        screen.forceActiveFocus()
        // A dialog closed in the test before hands the keyboard back to the quick-add field it
        // was opened from; each test starts with no text field typing.
        findChild(frame, "keyboardRest").forceActiveFocus()
    }
    function child(name) { return findChild(frame, name) }
    // The dialog's content lives in the window's overlay, outside the frame.
    function inDialog(name) { return findChild(child("icmDialog").contentItem, name) }

    function test_spaceAndArrowsDriveTheClock() {
        keyClick(Qt.Key_Space)
        verify(hooks.running)
        keyClick(Qt.Key_Right)
        compare(hooks.levelIndex, 1)
        keyClick(Qt.Key_Left)
        compare(hooks.levelIndex, 0)
        keyClick(Qt.Key_Space)
        verify(!hooks.running)
    }

    function test_keysInATextFieldAreTyping() {
        mouseClick(child("quickAddOpen"))
        const field = child("quickAddField")
        tryVerify(() => field.activeFocus)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_Right)
        compare(field.text, "a b")
        verify(!hooks.running)
        compare(hooks.levelIndex, 0)
    }

    function test_quickAdd() {
        mouseClick(child("quickAddOpen"))
        const field = child("quickAddField")
        field.text = "Анна"
        keyClick(Qt.Key_Return)
        compare(hooks.playerCount, 1)
        compare(hooks.playerName(0), "Анна")
        compare(field.text, "")
        verify(field.activeFocus)
        keyClick(Qt.Key_Return)
        compare(hooks.playerName(1), "Игрок 2")
        verify(field.visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !field.visible)
        verify(child("quickAddOpen").visible)
    }

    function test_countdownColours_data() {
        return [
            { tag: "60.4 s", ms: 60400, text: "01:01", tone: Kinds.Normal },
            { tag: "60.0 s", ms: 60000, text: "01:00", tone: Kinds.Warning },
            { tag: "30.0 s", ms: 30000, text: "00:30", tone: Kinds.Alarm },
            { tag: "0 s", ms: 0, text: "00:00", tone: Kinds.Normal },
        ]
    }
    function test_countdownColours(data) {
        hooks.setRemaining(data.ms)
        const countdown = child("countdown")
        tryCompare(countdown, "text", data.text)
        compare(Clock.countdownTone, data.tone)
        const expected = data.tone === Kinds.Alarm ? Theme.red
                       : data.tone === Kinds.Warning ? Theme.amber : Theme.text
        verify(Qt.colorEqual(countdown.color, expected), countdown.color + " vs " + expected)
    }

    function test_gameActionsNeedPlayersAndAUsedClock() {
        const icm = child("icmButton")
        verify(!icm.visible)
        hooks.startClock()
        verify(!Clock.showGameActions, "no players, nothing to finish")
        hooks.addPlayer("A")
        tryVerify(() => Clock.showGameActions, 1000, "shown once the clock has run")
        verify(!icm.visible, "ICM needs two players still in")
        hooks.addPlayer("B")
        tryVerify(() => icm.visible)
        hooks.pauseClock()
        verify(icm.visible, "a paused clock still counts as used")
        hooks.eliminate(0)
        tryVerify(() => !icm.visible)
    }

    function test_icmDialogDefaultsAndResult() {
        hooks.addPlayer("Rebuys", 2, 5000)
        hooks.addPlayer("Plain")
        hooks.startClock()
        tryVerify(() => child("icmButton").visible)
        mouseClick(child("icmButton"))
        const dialog = child("icmDialog")
        tryVerify(() => dialog.opened)
        tryCompare(inDialog("stackField0"), "text", "50000")
        compare(inDialog("stackField1").text, "15000")

        hooks.finalizePayouts([600, 400])
        dialog.icm.setStack(0, "15000")
        tryCompare(inDialog("equity0"), "text", "500$")
        compare(inDialog("equity1").text, "500$")
        compare(inDialog("percent0").text, "50.0%")

        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.opened)
        mouseClick(child("icmButton"))
        tryVerify(() => dialog.opened)
        compare(inDialog("stackField0").text, "15000", "typed stacks stay while the screen lives")
        dialog.close()
    }

    function test_modalClosingRules() {
        hooks.addPlayer("A")
        hooks.addPlayer("B")
        hooks.startClock()
        const dialog = child("icmDialog")
        const cases = [
            { how: "escape", act: () => keyClick(Qt.Key_Escape) },
            { how: "×", act: () => mouseClick(inDialog("dialogClose")) },
            { how: "backdrop", act: () => mouseClick(frame, 10, 10) },
            { how: "close button", act: () => mouseClick(inDialog("icmClose")) },
        ]
        for (const c of cases) {
            dialog.open()
            tryVerify(() => dialog.opened, 2000, c.how)
            mouseClick(inDialog("icmPool"))
            verify(dialog.opened, "a click inside keeps it open (" + c.how + ")")
            c.act()
            tryVerify(() => !dialog.opened, 2000, c.how)
            // Closed altogether: the keyboard goes back to where it was before it opened.
            tryVerify(() => !dialog.visible, 2000, c.how)
        }
    }

    function test_emptyStructure() {
        hooks.clearLevels()
        tryVerify(() => child("noLevels").visible)
        verify(!child("startButton").visible)
        keyClick(Qt.Key_Space)
        verify(!hooks.running)
    }

    // The shortcuts belong to the window: whichever way the ICM dialog closed, Space and the
    // arrows drive the clock again at once.
    function test_shortcutsAfterTheIcmDialogCloses_data() {
        return [
            { tag: "Escape", close: () => keyClick(Qt.Key_Escape) },
            { tag: "Escape from a stack field", close: () => {
                inDialog("stackField0").forceActiveFocus()
                tryVerify(() => inDialog("stackField0").activeFocus)
                keyClick(Qt.Key_Escape)
            } },
            { tag: "close button", close: () => mouseClick(inDialog("icmClose")) },
            { tag: "×", close: () => mouseClick(inDialog("dialogClose")) },
            { tag: "backdrop", close: () => mouseClick(frame, 10, 10) },
        ]
    }
    function test_shortcutsAfterTheIcmDialogCloses(data) {
        hooks.addPlayer("A")
        hooks.addPlayer("B")
        hooks.startClock()
        tryVerify(() => child("icmButton").visible)
        mouseClick(child("icmButton"))
        const dialog = child("icmDialog")
        tryVerify(() => dialog.opened)
        data.close()
        tryVerify(() => !dialog.opened)
        verify(hooks.running)
        keyClick(Qt.Key_Space)
        verify(!hooks.running, "Space pauses")
        keyClick(Qt.Key_Right)
        compare(hooks.levelIndex, 1, "the right arrow moves a level")
    }

    // A used or abandoned quick-add field gives the keys back.
    function test_shortcutsAfterQuickAdd_data() {
        return [
            { tag: "closed with Escape", leave: () => keyClick(Qt.Key_Escape) },
            { tag: "clicked away from", leave: () => mouseClick(child("clockCard")) },
        ]
    }
    function test_shortcutsAfterQuickAdd(data) {
        hooks.startClock()
        mouseClick(child("quickAddOpen"))
        const field = child("quickAddField")
        tryVerify(() => field.activeFocus)
        field.text = "Анна"
        keyClick(Qt.Key_Return)
        compare(hooks.playerCount, 1)
        data.leave()
        tryVerify(() => !field.activeFocus)
        keyClick(Qt.Key_Space)
        verify(!hooks.running, "Space pauses instead of typing")
        compare(field.text, "")
    }

    function inConfirm(dialogName, name) { return findChild(findChild(frame, dialogName).contentItem, name) }

    // Reset and the mode switch wipe the clock: once a game is under way they ask first, and
    // cancelling changes nothing. Before that they act at once.
    function test_wipingAGameAsksFirst() {
        hooks.addPlayer("A")
        mouseClick(child("resetButton"))
        verify(!child("resetConfirm").opened, "a clock that has not run resets at once")
        mouseClick(findChild(frame, "mode_cash"))
        verify(!findChild(frame, "modeConfirm").opened)
        compare(AppFrame.gameMode, Kinds.Cash)
        mouseClick(findChild(frame, "mode_tournament"))
        compare(AppFrame.gameMode, Kinds.Tournament)

        hooks.startClock()
        tryVerify(() => Clock.showGameActions, 2000)
        keyClick(Qt.Key_Right)

        const reset = child("resetConfirm")
        mouseClick(child("resetButton"))
        tryVerify(() => reset.opened)
        mouseClick(inConfirm("resetConfirm", "confirmCancel"))
        tryVerify(() => !reset.opened)
        verify(hooks.running)
        compare(hooks.levelIndex, 1)

        const mode = findChild(frame, "modeConfirm")
        mouseClick(findChild(frame, "mode_cash"))
        tryVerify(() => mode.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !mode.opened)
        compare(AppFrame.gameMode, Kinds.Tournament)
        verify(hooks.running)

        mouseClick(child("resetButton"))
        tryVerify(() => reset.opened)
        mouseClick(inConfirm("resetConfirm", "confirmAccept"))
        tryVerify(() => !reset.opened)
        verify(!hooks.running)
        compare(hooks.levelIndex, 0)
    }

    // Paused reads as paused from across the room, and the button says what it will do.
    function test_pausedLooksPaused() {
        const banner = child("pausedBanner")
        const start = child("startButton")
        verify(!banner.visible)
        compare(start.text, "Старт")
        hooks.startClock()
        tryCompare(start, "text", "Пауза")
        wait(150)
        keyClick(Qt.Key_Space)
        tryVerify(() => banner.visible)
        compare(start.text, "Продолжить")
        // Dimmed, and in sight under the word rather than behind it.
        const countdown = child("countdown")
        verify(countdown.opacity < 1)
        const word = banner.parent.mapToItem(countdown.parent, 0, 0, banner.parent.width, banner.parent.height)
        const digits = countdown.mapToItem(countdown.parent, 0, 0, countdown.width, countdown.height)
        verify(word.y + word.height <= digits.y + (digits.height - countdown.contentHeight) / 2,
               "the word ends above the digits")
        keyClick(Qt.Key_Space)
        tryVerify(() => !banner.visible)
    }

    // Hand for hand from the timer screen's own switch and buttons: the clock stops between
    // hands, runs while one is dealt, and the state says which hand.
    function test_handForHandFromTheTimerScreen() {
        hooks.startClock()
        tryVerify(() => hooks.running)
        const toggle = child("handForHandSwitch")
        mouseClick(toggle)
        tryVerify(() => !hooks.running)
        compare(child("handState").text, "Между руками · сыграно 0")
        verify(!child("handOverButton").enabled)
        mouseClick(child("dealButton"))
        tryVerify(() => hooks.running)
        compare(child("handState").text, "Рука 1 раздаётся")
        const remaining = hooks.timeRemaining()
        mouseClick(child("handOverButton"))
        tryVerify(() => !hooks.running)
        verify(hooks.timeRemaining() <= remaining - 60000, "a minute comes off the level")
        compare(child("handState").text, "Между руками · сыграно 1")
        toggle.Accessible.pressAction()
        tryVerify(() => !child("dealButton").visible)
        const pictures = hooks.environment("TABLEMARK_SEATING_PICTURES")
        if (pictures.length > 0) {
            mouseClick(toggle)
            tryVerify(() => child("dealButton").visible)
            waitForRendering(frame)
            grabImage(frame).save(pictures + "/hand-for-hand.png")
            mouseClick(toggle)
        }
    }
}
