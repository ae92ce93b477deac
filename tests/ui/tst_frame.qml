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
        compare(App.frame.activeTab, "timer")
        verify(findChild(frame, "timerScreen") !== null)
        mouseClick(findChild(frame, "tab_players"))
        compare(App.frame.activeTab, "players")
        tryVerify(() => findChild(frame, "timerScreen") === null)
        compare(findChild(frame, "screenTitle").text, "Игроки")
    }

    function test_cashModeHidesTournamentTabs_data() {
        return [
            { tag: "from prizes", tab: "prizes", landsOn: "timer" },
            { tag: "from history", tab: "history", landsOn: "timer" },
            { tag: "from players", tab: "players", landsOn: "players" },
        ]
    }
    function test_cashModeHidesTournamentTabs(data) {
        mouseClick(findChild(frame, "tab_" + data.tab))
        mouseClick(findChild(frame, "mode_cash"))
        compare(App.frame.gameMode, "cash")
        compare(App.frame.activeTab, data.landsOn)
        tryVerify(() => !tabVisible("prizes") && !tabVisible("history"))
        verify(tabVisible("database"))
        mouseClick(findChild(frame, "mode_tournament"))
        tryVerify(() => tabVisible("prizes") && tabVisible("history"))
    }

    function test_modeSwitchResetsTheClock() {
        hooks.startClock()
        verify(hooks.running)
        mouseClick(findChild(frame, "mode_cash"))
        verify(!hooks.running)
        mouseClick(findChild(frame, "mode_tournament"))
        tryCompare(findChild(frame, "countdown"), "text", "00:00")
        keyClick(Qt.Key_Space)
        verify(hooks.running)
        tryCompare(findChild(frame, "countdown"), "text", "15:00")
    }

    function test_languageSwitchRebuildsAndKeepsTheTab() {
        mouseClick(findChild(frame, "tab_staff"))
        App.frame.setLang("en")
        compare(App.frame.activeTab, "staff")
        tryCompare(findChild(frame, "screenTitle"), "text", "Staff")
        App.frame.setLang("ru")
        tryCompare(findChild(frame, "screenTitle"), "text", "Персонал")
    }
}
