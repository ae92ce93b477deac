import QtQuick
import QtTest
import Tablemark

TestCase {
    id: testCase
    name: "Frame"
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
    }

    function tabVisible(tab) {
        const button = findChild(frame, "tab_" + tab)
        return button !== null && button.visible
    }

    function test_tabsSwitchAndOnlyTheActiveScreenExists() {
        compare(AppFrame.activeTab, Tabs.Timer)
        verify(findChild(frame, "timerScreen") !== null)
        mouseClick(findChild(frame, "tab_players"))
        compare(AppFrame.activeTab, Tabs.Players)
        tryVerify(() => findChild(frame, "timerScreen") === null)
        verify(findChild(frame, "playersScreen") !== null)
    }

    // Cash mode has its own floor instead of the tournament's players, seating and prizes; the
    // history keeps both kinds of records and stays.
    function test_cashModeHidesTournamentTabs_data() {
        return [
            { tag: "from prizes", tab: "prizes", landsOn: Tabs.Timer },
            { tag: "from players", tab: "players", landsOn: Tabs.Timer },
            { tag: "from history", tab: "history", landsOn: Tabs.History },
        ]
    }
    function test_cashModeHidesTournamentTabs(data) {
        verify(!tabVisible("cash"))
        mouseClick(findChild(frame, "tab_" + data.tab))
        mouseClick(findChild(frame, "mode_cash"))
        compare(AppFrame.gameMode, Kinds.Cash)
        compare(AppFrame.activeTab, data.landsOn)
        tryVerify(() => !tabVisible("prizes") && !tabVisible("players") && !tabVisible("seating"))
        verify(tabVisible("database") && tabVisible("history") && tabVisible("cash"))
        // The sidebar lays its buttons out anew on the next frame; a click goes where they are.
        waitForRendering(frame)
        mouseClick(findChild(frame, "tab_cash"))
        tryVerify(() => findChild(frame, "cashScreen") !== null)
        mouseClick(findChild(frame, "mode_tournament"))
        compare(AppFrame.activeTab, Tabs.Timer)
        tryVerify(() => tabVisible("prizes") && tabVisible("players") && !tabVisible("cash"))
    }

    function test_modeSwitchResetsTheClock() {
        hooks.startClock()
        verify(hooks.running)
        mouseClick(findChild(frame, "mode_cash"))
        verify(!hooks.running)
        mouseClick(findChild(frame, "mode_tournament"))
        // Back on the first row, stopped, with its full time showing rather than 00:00.
        tryCompare(findChild(frame, "countdown"), "text", "15:00")
        verify(!hooks.running)
        keyClick(Qt.Key_Space)
        verify(hooks.running)
        tryCompare(findChild(frame, "countdown"), "text", "15:00")
    }

    function test_languageSwitchRebuildsAndKeepsTheTab() {
        mouseClick(findChild(frame, "tab_reports"))
        AppFrame.setLang("en")
        compare(AppFrame.activeTab, Tabs.Reports)
        tryCompare(findChild(frame, "reportsTitle"), "text", "Reports")
        AppFrame.setLang("ru")
        tryCompare(findChild(frame, "reportsTitle"), "text", "Отчёт")
    }

    // The tab buttons and the mode switch can be pressed through the accessibility interface.
    function test_accessibleNamesAndPresses() {
        const players = findChild(frame, "tab_players")
        compare(players.Accessible.name, "Игроки")
        players.Accessible.pressAction()
        compare(AppFrame.activeTab, Tabs.Players)
        const cash = findChild(frame, "mode_cash")
        compare(cash.Accessible.name, "Кеш")
        cash.Accessible.pressAction()
        compare(AppFrame.gameMode, Kinds.Cash)
    }

    // The newest notice shows at once with the older ones waiting behind it; the action runs
    // once, a lasting one waits to be dismissed.
    function test_noticesNewestFirst() {
        verify(!Notices.showing)
        hooks.postNotice("first", false, "Undo")
        hooks.postNotice("second", true, "")
        compare(Notices.text, "second", "the answer to what was just done")
        verify(Notices.lasting)
        compare(Notices.waiting, 1)
        Notices.dismiss()
        compare(Notices.text, "first")
        compare(Notices.actionText, "Undo", "its action still offered")
        Notices.trigger()
        compare(hooks.noticeActions(), 1)
        verify(!Notices.showing)
    }

    // A screen that fails to draw reports the error's own message, not the screen's address.
    Component {
        id: brokenHost
        ScreenHost { width: 400; height: 300 }
    }
    function test_aBrokenScreenReportsItsError() {
        const host = createTemporaryObject(brokenHost, testCase)
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'failed' }",
                                             testCase)
        spy.target = host
        host.source = Qt.resolvedUrl("BrokenScreen.qml")
        tryCompare(spy, "count", 1)
        const message = spy.signalArguments[0][0]
        verify(message.indexOf("NoSuchType") >= 0, message)
    }
}
