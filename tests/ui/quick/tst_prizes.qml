import QtQuick
import QtTest
import Tablemark

TestCase {
    id: testCase
    name: "PrizesScreen"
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
        hooks.openTab(Tabs.Prizes)
        tryVerify(() => child("prizesScreen") !== null)
        waitForRendering(frame)
    }
    function child(name) { return findChild(frame, name) }
    function addPlayers(count) {
        for (let i = 0; i < count; ++i)
            hooks.addPlayer("Игрок " + (i + 1))
    }
    function field(index) { return child("finalAmount_" + index) }
    function type(index, text) {
        const f = field(index)
        mouseClick(f)
        tryVerify(() => f.activeFocus, 1000, "field " + index + " takes the keys")
        f.selectAll()
        for (const c of text)
            keyClick(c)
    }
    function choosePlaces(places) {
        const list = child("placesBoxList")
        list.forceActiveFocus()
        while (PrizesScreen.placeChoices[PrizesScreen.placesIndex].value < places)
            keyClick(Qt.Key_Down)
        compare(PrizesScreen.places, places)
    }

    function test_fivePlacesTakeTheirShares() {
        addPlayers(10)  // 2000$
        choosePlaces(5)
        const shares = [[40, "800"], [25, "500"], [18, "360"], [10, "200"], [7, "140"]]
        for (let i = 0; i < shares.length; ++i) {
            const row = child("payoutRow_" + i)
            verify(row !== null, "row " + i)
            compare(row.line.percent, shares[i][0])
            compare(row.line.suggested, shares[i][1] + "$")
            compare(field(i).text, shares[i][1])
        }
        compare(child("payoutRow_5"), null)
        verify(!child("remainder").visible, "the shares add up")
    }

    function test_anEditIsReplacedWhenAPlayerRegisters() {
        addPlayers(5)  // 1000$: 500 / 300 / 200
        type(0, "450")
        compare(PrizesScreen.workingAmounts[0], 450)
        compare(child("remainder").text, "(Остаток: +50$)")
        hooks.addPlayer("Поздний")
        tryCompare(field(0), "text", "600")
        compare(field(1).text, "360")
        verify(!child("remainder").visible)
    }

    // The amounts typed are still there after a look at another tab.
    function test_anEditOutlivesASwitchOfTabs() {
        addPlayers(5)
        type(0, "450")
        hooks.openTab(Tabs.Players)
        tryVerify(() => child("prizesScreen") === null)
        hooks.openTab(Tabs.Prizes)
        tryVerify(() => field(0) !== null)
        compare(field(0).text, "450")
        compare(PrizesScreen.workingAmounts[0], 450)
    }

    function test_overpayingShowsANegativeRemainderInRed() {
        addPlayers(5)
        type(0, "600")
        compare(child("workingSum").text, "1" + "\u00a0" + "100$")
        const remainder = child("remainder")
        verify(remainder.visible)
        compare(remainder.text, "(Остаток: -100$)")
        verify(Qt.colorEqual(remainder.color, Theme.red))
    }

    function test_finalisingStoresTheWorkingAmounts() {
        addPlayers(5)
        type(2, "0")
        mouseClick(child("finalizeButton"))
        verify(hooks.finalized())
        compare(hooks.finalPayouts(), [500, 300, 0])
        verify(!child("placesBoxList").enabled)
        tryVerify(() => child("finalizedPill").visible)
        compare(child("finalText_2").text, "0$")
        verify(!field(0).visible)

        hooks.addPlayer("Поздний")  // the pool grows; the final amounts stay
        tryCompare(child("payoutRow_0").line, "suggested", "600$")
        compare(child("finalText_0").text, "500$")

        mouseClick(child("editPayoutsButton"))
        verify(!hooks.finalized())
        tryVerify(() => field(0).visible)
        compare(field(0).text, "600", "the suggested amounts come back")
        compare(hooks.finalPayouts(), [500, 300, 0], "the stored payouts stay until the next finalisation")
    }

    // Types into a field as a person does: a click, everything selected, the keys.
    function typeKeys(f, text) {
        mouseClick(f)
        tryVerify(() => f.activeFocus, 1000, f.objectName + " takes the keys")
        f.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of text)
            keyClick(c)
    }
    // A control of the deal dialog (its rows and buttons are made by repeaters inside the popup).
    function inDeal(name) { return findChild(child("dealDialog").contentItem, name) }
    function openDeal() {
        waitForRendering(frame)
        mouseClick(child("dealButton"))
        const dialog = child("dealDialog")
        tryVerify(() => dialog.opened)
        waitForRendering(dialog.contentItem)
        return dialog
    }

    // Three left of four (800$: 400 / 240 / 160). The methods stand side by side on the stacks
    // typed; custom amounts that do not add up cannot be confirmed; confirming through the
    // dialog's own button records the deal, which then holds the payouts until it is called off
    // (asked first) or undone.
    function test_aDealFromTheDialogToItsUndo() {
        addPlayers(4)
        hooks.eliminate(3)
        verify(child("dealButton").visible)
        const dialog = openDeal()
        compare(inDeal("dealPool").text, "Делится: 800$")
        typeKeys(inDeal("dealStack0"), "5000")
        typeKeys(inDeal("dealStack1"), "3000")
        typeKeys(inDeal("dealStack2"), "2000")
        // Chip chop: 160 each, the other 320 by chips (160 / 96 / 64).
        compare([inDeal("dealChipChop0").text, inDeal("dealChipChop1").text,
                 inDeal("dealChipChop2").text], ["320$", "256$", "224$"])
        compare([inDeal("dealEven0").text, inDeal("dealEven1").text, inDeal("dealEven2").text],
                ["267$", "267$", "266$"])
        mouseClick(inDeal("dealMethod_chipChop"))
        verify(inDeal("dealConfirm").enabled)
        const pictures = hooks.environment("TABLEMARK_DEAL_PICTURES")
        if (pictures.length > 0) {
            waitForRendering(frame)
            grabImage(frame.Window.contentItem).save(pictures + "/deal-dialog.png")
        }

        typeKeys(inDeal("dealCustom0"), "300")
        tryCompare(inDeal("dealProblem"), "text", "Суммы должны сложиться в делимый фонд")
        verify(!inDeal("dealConfirm").enabled, "300 of 800 cannot be confirmed")
        typeKeys(inDeal("dealCustom1"), "300")
        typeKeys(inDeal("dealCustom2"), "200")
        compare(inDeal("dealCustomSum").text, "Введено: 800$")
        tryVerify(() => inDeal("dealConfirm").enabled)
        mouseClick(inDeal("dealConfirm"))
        tryVerify(() => !dialog.visible)

        const made = JSON.parse(hooks.dealJson())
        compare(made.method, "custom")
        compare(made.shares.map(s => s.amount), [300, 300, 200])
        verify(hooks.finalized())
        compare(hooks.finalPayouts(), [400, 240, 160])
        tryVerify(() => child("dealCard").visible)
        compare(child("dealAmount0").text, "300$")
        if (pictures.length > 0) {
            waitForRendering(frame)
            grabImage(frame).save(pictures + "/deal-card.png")
        }
        verify(!child("dealButton").visible)
        verify(!child("editPayoutsButton").visible, "the deal holds the payouts")

        mouseClick(child("cancelDealButton"))
        const ask = child("cancelDealConfirm")
        tryVerify(() => ask.opened)
        mouseClick(findChild(ask, "confirmAccept"))
        tryVerify(() => !ask.visible)
        compare(hooks.dealJson(), "")
        tryVerify(() => !child("dealCard").visible)

        // Ctrl+Z (from a button: a text field keeps it for its own text) brings it back.
        child("finalizeButton").forceActiveFocus()
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        tryVerify(() => hooks.dealJson() !== "")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        tryVerify(() => hooks.dealJson() === "" && !hooks.finalized(), 2000,
                  "undoing the deal opens the payouts again")
    }

    // Eleven players in: no deal on offer; a refused confirmation is told in words, and Enter
    // confirms one that can be made.
    function test_aDealIsOfferedForTwoToTenPlayers() {
        addPlayers(11)
        verify(!child("dealButton").visible)
        hooks.eliminate(0)
        tryVerify(() => child("dealButton").visible)
        const dialog = openDeal()
        // An accessibility press chooses a method as a click does.
        inDeal("dealMethod_even").Accessible.pressAction()
        compare(dialog.maker.method, DealMaker.Even)
        typeKeys(inDeal("dealSave"), "5000")
        tryCompare(inDeal("dealProblem"), "text",
                   "Сумма на игру не может быть больше первого приза")
        verify(!inDeal("dealConfirm").enabled)
        keyClick(Qt.Key_Return)
        verify(dialog.visible, "Enter makes no deal that cannot be made")
        compare(hooks.dealJson(), "")
        // Enter in a field does what the dialog's button does.
        typeKeys(inDeal("dealSave"), "0")
        keyClick(Qt.Key_Return)
        tryVerify(() => !dialog.visible)
        compare(JSON.parse(hooks.dealJson()).method, "even")
    }

    function test_poolCardLines_data() {
        return [
            { tag: "gross only", settings: {}, lines: [] },
            { tag: "club fee", settings: { clubPercent: 10 },
              lines: ["clubFeeLine", "netPoolLine", "prizePoolLine"] },
            { tag: "bounties", settings: { bountyEnabled: true },
              lines: ["bountyPoolLine", "mainPoolLine", "prizePoolLine"] },
            { tag: "guarantee", settings: { guarantee: 5000 },
              lines: ["prizePoolLine", "guaranteeLine"] },
        ]
    }
    function test_poolCardLines(data) {
        hooks.configure(data.settings)
        addPlayers(4)
        const optional = ["clubFeeLine", "netPoolLine", "bountyPoolLine", "mainPoolLine",
                          "prizePoolLine", "guaranteeLine"]
        for (const name of optional)
            compare(child(name).visible, data.lines.indexOf(name) >= 0, name)
        compare(child("grossPool").text, "800$")
    }

    function test_guaranteePill() {
        hooks.configure({ guarantee: 1000 })
        addPlayers(4)
        const pill = child("guaranteePill")
        compare(pill.text, "Оверлей: 200$")
        compare(child("prizePoolLine").value, "1\u00a0000$", "the places share the guarantee")
        addPlayers(2)
        tryCompare(pill, "text", "Гарант перебит")
    }
}
