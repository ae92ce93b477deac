import QtQuick
import QtTest
import Tablemark

TestCase {
    id: testCase
    name: "CashFloor"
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
        tryVerify(() => hooks.clearRecords())
        while (hooks.noticeText() !== "")
            Notices.dismiss()
        hooks.setCashMode(true)
        hooks.openTab(Tabs.Cash)
        tryVerify(() => child("cashScreen") !== null)
        waitForRendering(frame)
    }
    function cleanup() {
        hooks.setCashMode(false)
    }
    function child(name) { return findChild(frame, name) }
    function floor() { return child("cashScreen").floor }
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        field.text = text
    }
    function openTable(number, game, stakes) {
        typeInto(child("openTableNumber"), String(number))
        typeInto(child("openTableGame"), game)
        typeInto(child("openTableStakes"), stakes)
        mouseClick(child("openTable"))
        tryVerify(() => child("cashTable_" + number) !== null)
        waitForRendering(frame)
    }
    function dialogDone(amount) {
        const dialog = child("cashMoneyDialog")
        tryVerify(() => dialog.opened)
        if (amount !== undefined)
            typeInto(child("cashAmount"), amount)
        mouseClick(child("cashDialogDone"))
        tryVerify(() => !dialog.visible)
    }
    function drawer() {
        const lines = {}
        for (const line of floor().drawerLines)
            lines[line.label] = line.value
        return lines
    }

    // A table opened in one line, two names on its waiting list, the first called and seated
    // with a buy-in through the dialog's own button, a top-up by card, a cash-out; the drawer
    // follows, Ctrl+Z takes the cash-out back, and the night ends into the history.
    function test_aNightFromTheFirstTableToItsRecord() {
        verify(child("noCashTables").visible)
        openTable(2, "NLH", "1/2")
        compare(floor().tables[0].title, "Стол 2 · NLH 1/2")
        compare(floor().games, ["NLH 1/2"])

        for (const name of ["Ivan", "Olha"]) {
            typeInto(child("waitingName"), name)
            keyClick(Qt.Key_Return)
        }
        tryCompare(floor().waitingLists, "length", 1)
        compare(floor().waitingLists[0].people.map(p => p.name), ["Ivan", "Olha"])

        waitForRendering(frame)
        mouseClick(child("callNext_2"))
        tryVerify(() => floor().waitingLists[0].people[0].called)
        compare(floor().waitingText(floor().waitingLists[0].people[0].id), "вызван за стол 2 · 0 мин")
        waitForRendering(frame)
        mouseClick(child("seatCalled_Ivan"))
        dialogDone("200")
        tryCompare(floor().tables[0].players, "length", 1)
        compare(floor().tables[0].players[0].name, "Ivan")
        compare(floor().waitingLists[0].people.map(p => p.name), ["Olha"])

        waitForRendering(frame)
        mouseClick(child("topUp_Ivan"))
        tryVerify(() => child("cashMoneyDialog").opened)
        mouseClick(child("cashByCard"))
        dialogDone("50")
        const pictures = hooks.environment("TABLEMARK_CASH_PICTURES")
        if (pictures.length > 0) {
            waitForRendering(frame)
            grabImage(frame).save(pictures + "/cash-floor.png")
        }
        compare(drawer()["Бай-ины наличными"], "200$")
        compare(drawer()["Бай-ины картой"], "50$")

        waitForRendering(frame)
        mouseClick(child("cashOut_Ivan"))
        dialogDone("230")
        tryCompare(floor().tables[0].players, "length", 0)
        compare(drawer()["Кеш-ауты"], "230$")
        compare(drawer()["Разница"], "20$", "the 20 not yet accounted for: no rake entered")

        // The keyboard takes the cash-out back, and gives it again (from a button: a text field
        // keeps Ctrl+Z for its own text).
        child("openTable").forceActiveFocus()
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        tryCompare(floor().tables[0].players, "length", 1)
        keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
        tryCompare(floor().tables[0].players, "length", 0)

        waitForRendering(frame)
        mouseClick(child("rake_2"))
        dialogDone("20")
        compare(drawer()["Разница"], "0$")
        compare(drawer()["Доход клуба"], "20$")

        // Olha leaves the list; the night ends after its question.
        mouseClick(child("unwait_Olha"))
        tryCompare(floor().waitingLists, "length", 0)
        mouseClick(child("endNight"))
        const confirm = child("endNightConfirm")
        tryVerify(() => confirm.opened)
        mouseClick(findChild(confirm, "confirmAccept"))
        tryVerify(() => hooks.cashNightCount() === 1)
        tryVerify(() => !floor().nightStarted)
        compare(floor().tables.length, 0)
    }

    // The keyboard alone: a top-up opened from its button with Space, the amount typed and Enter;
    // the keyboard comes back to the same button, on the same player.
    function test_aTopUpByKeyboardKeepsTheKeyboardInPlace() {
        openTable(1, "NLH", "1/2")
        compare(hooks.act("cash-seat", { "table": 1, "name": "Ivan", "amount": 100 }), "")
        tryCompare(floor().tables[0].players, "length", 1)
        waitForRendering(frame)
        const topUp = child("topUp_Ivan")
        topUp.forceActiveFocus()
        keyClick(Qt.Key_Space)
        const dialog = child("cashMoneyDialog")
        tryVerify(() => dialog.opened)
        tryVerify(() => child("cashAmount").activeFocus)
        child("cashAmount").text = "75"
        keyClick(Qt.Key_Return)
        tryVerify(() => !dialog.visible)
        tryCompare(hooks.cashNight().players[0].buyIns, "length", 2)
        compare(hooks.cashNight().players[0].buyIns[1].amount, 75)
        tryVerify(() => child("topUp_Ivan").activeFocus, 2000, "the keyboard is back on the button")
        const pictures = hooks.environment("TABLEMARK_CASH_PICTURES")
        if (pictures.length > 0) {
            compare(hooks.act("cash-wait", { "name": "Olha", "game": "NLH", "stakes": "1/2" }), "")
            AppFrame.setLang("en")
            tryVerify(() => child("cashScreen") !== null)
            waitForRendering(frame)
            grabImage(frame).save(pictures + "/cash-floor-en.png")
            AppFrame.setLang("ru")
            tryVerify(() => child("cashScreen") !== null)
        }
    }

    // Each floor button is reached by the accessibility interface too, and a refusal is told:
    // a table number already open, a cash-out of letters.
    function test_refusalsAreToldAndAccessiblePressesWork() {
        openTable(1, "PLO", "2/5")
        typeInto(child("openTableNumber"), "1")
        mouseClick(child("openTable"))
        tryCompare(Notices, "text", "Стол с этим номером уже открыт")
        Notices.dismiss()
        const seat = child("seatAt_1")
        compare(seat.Accessible.name, "Посадить")
        seat.Accessible.pressAction()
        tryVerify(() => child("cashMoneyDialog").opened)
        typeInto(child("cashSeatName"), "Taras")
        dialogDone("")
        tryCompare(floor().tables[0].players, "length", 1)
        waitForRendering(frame)
        mouseClick(child("cashOut_Taras"))
        const dialog = child("cashMoneyDialog")
        tryVerify(() => dialog.opened)
        typeInto(child("cashAmount"), "много")
        mouseClick(child("cashDialogDone"))
        tryCompare(Notices, "text", "Сумма — целое число, бай-ин больше нуля")
        verify(dialog.visible, "a refused cash-out keeps the dialog open")
        mouseClick(child("cashDialogCancel"))
        tryVerify(() => !dialog.visible)
        compare(floor().tables[0].players.length, 1)
    }
}
