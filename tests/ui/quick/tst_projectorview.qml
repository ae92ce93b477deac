import QtQuick
import QtTest
import Tablemark

TestCase {
    id: testCase
    name: "ProjectorView"
    width: 1920
    height: 1080
    visible: true
    when: windowShown

    readonly property ProjectorView projector: Backends.projectorView(testCase)
    TournamentFace {
        id: tournament
        anchors.fill: parent
        visible: !testCase.projector.content.empty && !testCase.projector.content.cash
        view: testCase.projector
    }
    CashFace {
        id: cash
        anchors.fill: parent
        visible: testCase.projector.content.cash
        view: testCase.projector
    }
    SignalSpy { id: contentSpy; target: testCase.projector; signalName: "contentChanged" }
    SignalSpy { id: clockSpy; target: testCase.projector; signalName: "clockChanged" }

    function level(sb, ante, type) {
        return { "id": "l" + sb, "type": type || "blind", "smallBlind": sb, "bigBlind": sb * 2,
                 "ante": ante, "duration": 900 }
    }
    function snapshot(changes) {
        const s = { "gameMode": "tournament", "currentLevelIndex": 1, "timeRemainingMs": 450000,
                    "tournamentName": "Пятниця", "totalEntries": 12, "playersIn": 9,
                    "currency": "₴", "accentColor": "blue", "registrationOpen": true,
                    "levels": [level(100, 0), level(200, 50), level(300, 75)] }
        for (const key in changes)
            s[key] = changes[key]
        return s
    }
    function child(name) { return findChild(testCase, name) }

    function test_aSnapshotIsDrawnAndRepeatsChangeNothing() {
        verify(testCase.projector.content.empty, "the initial snapshot has no levels")
        testCase.projector.show(snapshot({}))
        compare(child("projectorClock").text, "07:30")
        compare(child("projectorBlinds").text, "200 / 400")
        compare(child("projectorTitle").text, "Пятниця")
        compare(String(child("projectorTitle").color), "#9dc1fb", "the accent, lightened for the room")
        contentSpy.clear()
        clockSpy.clear()
        testCase.projector.show(snapshot({}))
        compare(contentSpy.count, 0)
        compare(clockSpy.count, 0)
        // Another tenth of a second: the ring moves, the text does not.
        testCase.projector.show(snapshot({ "timeRemainingMs": 449900 }))
        compare(contentSpy.count, 0)
        compare(clockSpy.count, 0)
    }

    function test_warningAndAlarmColours() {
        testCase.projector.show(snapshot({ "timeRemainingMs": 60000 }))
        verify(Qt.colorEqual(child("projectorClock").color, Theme.projectorYellow))
        testCase.projector.show(snapshot({ "timeRemainingMs": 30000 }))
        verify(Qt.colorEqual(child("projectorClock").color, Theme.projectorRoomAlarm))
        testCase.projector.show(snapshot({ "timeRemainingMs": 0 }))
        verify(Qt.colorEqual(child("projectorClock").color, Theme.white))
    }

    function test_pausedWordMessageAndTimeOfDay() {
        testCase.projector.show(snapshot({}))
        verify(!child("projectorPaused").visible)
        verify(child("projectorStatus").visible)
        compare(child("projectorStatus").text, "Раунд 2")
        verify(child("projectorTimeOfDay").text.match(/^\d\d:\d\d$/), child("projectorTimeOfDay").text)
        verify(!child("projectorMessage").visible)
        testCase.projector.show(snapshot({ "isPaused": true, "roomMessage": "Колор-ап на перерві" }))
        verify(child("projectorPaused").visible)
        compare(child("projectorPaused").text, "ПАУЗА")
        verify(Qt.colorEqual(child("projectorClock").color, Theme.projectorRoomDim), "a dimmed clock")
        verify(child("projectorMessage").visible)
        compare(child("projectorMessage").text, "Колор-ап на перерві")
        testCase.projector.show(snapshot({ "isPaused": true, "roomLanguage": "en" }))
        compare(child("projectorPaused").text, "PAUSED")
    }

    function test_payoutsTurnPagesThreePlacesAtATime() {
        const places = []
        for (let p = 1; p <= 7; ++p)
            places.push({ "place": p, "amount": 1000 * (10 - p) })
        testCase.projector.show(snapshot({ "suggestedPayouts": places }))
        const caption = child("projectorPanelCaption")
        verify(caption.visible)
        compare(caption.text, "Виплати, ₴ · прогноз   1–3 / 7")
        testCase.projector.nextPage()
        compare(caption.text, "Виплати, ₴ · прогноз   4–6 / 7")
        testCase.projector.nextPage()
        compare(caption.text, "Виплати, ₴ · прогноз   7–7 / 7")
        testCase.projector.nextPage()
        compare(caption.text, "Виплати, ₴ · прогноз   1–3 / 7", "round again")
        testCase.projector.show(snapshot({ "prizesFinalized": true, "finalPayouts": places.slice(0, 2) }))
        compare(caption.text, "Виплати, ₴", "finalised: no estimate, one page")
    }

    function test_cashLayout() {
        testCase.projector.show({ "gameMode": "cash", "sessionElapsedMs": 3723000, "cashSmallBlind": 1,
                    "cashBigBlind": 2, "playersIn": 7, "isOnBreak": true, "timeToNextBreakMs": 60000 })
        verify(cash.visible)
        verify(!tournament.visible)
        compare(child("projectorSession").text, "1:02:03")
        verify(child("projectorCashBreak").visible)
        verify(!child("projectorCashSide").visible, "no waiting list, no side panel")
    }

    // The waiting lists and who is called take the right of the room's screen, in the room's
    // language; the session and the blinds stay readable beside them.
    function test_cashWaitingListsAndCalls() {
        testCase.projector.show({ "gameMode": "cash", "sessionElapsedMs": 3723000, "cashSmallBlind": 1,
                    "cashBigBlind": 2, "playersIn": 7, "timeToNextBreakMs": 600000,
                    "cashCalls": [{ "name": "Іван Петров", "table": 2, "game": "NLH 1/2" }],
                    "cashWaiting": [{ "game": "NLH 1/2", "names": ["Ольга", "Марта", "Тарас"] },
                                    { "game": "PLO 2/5", "names": ["Олег"] }] })
        waitForRendering(cash)
        verify(child("projectorCashSide").visible)
        compare(child("projectorCashCall").text, "Іван Петров, стіл 2 NLH 1/2")
        compare(child("projectorWaitNames").text, "1. Ольга   2. Марта   3. Тарас")
        const session = child("projectorSession")
        verify(session.contentWidth <= session.width, "the session time fits beside the lists")
        const pictures = hooks.environment("TABLEMARK_CASH_PICTURES")
        if (pictures.length > 0)
            grabImage(testCase).save(pictures + "/cash-projector.png")
    }

    function test_theBackgroundIsPaledAndAnEmptyOneClearsIt() {
        testCase.projector.show(snapshot({}))
        testCase.projector.showBackground("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==")
        tryVerify(() => testCase.projector.picture.startsWith("image://projectorpicture/"))
        const picture = findChild(tournament, "projectorPicture")
        tryCompare(picture, "status", Image.Ready)
        verify(picture.visible)
        testCase.projector.showBackground("")
        compare(testCase.projector.picture, "")
        verify(!picture.visible)
        testCase.projector.showBackground("data:text/plain;base64,aGVsbG8=")
        wait(100)
        compare(testCase.projector.picture, "", "no picture for what is no picture")
    }

    function test_pastTheEndIsTheEmptyScreen() {
        testCase.projector.show(snapshot({ "currentLevelIndex": 3 }))
        verify(testCase.projector.content.empty)
    }

    // The seats take the bottom third: the latest moves while there are any, else before the
    // start everyone's seat by name, fifteen a page.
    function test_theRoomReadsTheSeats() {
        const list = []
        for (let i = 1; i <= 20; ++i)
            list.push({ "name": "Гравець " + i, "table": 1 + i % 3, "seat": i % 9 + 1 })
        testCase.projector.show(snapshot({ "seatList": list }))
        const panel = child("projectorSeatPanel")
        tryVerify(() => panel.visible)
        verify(!child("projectorNext").visible)
        compare(child("projectorSeatCaption").text, "Розсадка   1–15 / 20")
        compare(testCase.projector.content.seatRows[0].place, "стіл 2, місце 2")

        testCase.projector.show(snapshot({ "seatList": list, "seatNews": [
            { "name": "Іван Петров", "table": 3, "seat": 7 }] }))
        compare(child("projectorSeatCaption").text, "Пересадки")
        compare(testCase.projector.content.seatRows.length, 1)
        compare(testCase.projector.content.seatRows[0].name, "Іван Петров")
        compare(testCase.projector.content.seatRows[0].place, "стіл 3, місце 7")
        const pictures = hooks.environment("TABLEMARK_SEATING_PICTURES")
        if (pictures.length > 0) {
            waitForRendering(tournament)
            grabImage(testCase).save(pictures + "/projector-move.png")
        }

        testCase.projector.show(snapshot({}))
        verify(!panel.visible)
        verify(child("projectorNext").visible)
    }

    // Between tournaments the season's standings take the bottom third, fifteen a page, under
    // the season's name; the seats, once drawn, take it back.
    function test_theRoomSeesTheSeasonBetweenTournaments() {
        const rows = []
        for (let i = 1; i <= 18; ++i)
            rows.push({ "rank": i, "name": "Гравець " + i, "points": 400 - 10 * i })
        testCase.projector.show(snapshot({ "seasonName": "Зима", "seasonStandings": rows }))
        const panel = child("projectorSeatPanel")
        tryVerify(() => panel.visible)
        compare(child("projectorSeatCaption").text, "Рейтинг сезону · Зима   1–15 / 18")
        compare(testCase.projector.content.seatRows[0].name, "1. Гравець 1")
        compare(testCase.projector.content.seatRows[0].place, "390")
        const pictures = hooks.environment("TABLEMARK_SEASON_PICTURES")
        if (pictures.length > 0) {
            waitForRendering(tournament)
            grabImage(testCase).save(pictures + "/projector-season.png")
        }
        testCase.projector.show(snapshot({ "seasonName": "Зима", "seasonStandings": rows,
                                           "seatList": [{ "name": "Анна", "table": 1, "seat": 2 }] }))
        compare(child("projectorSeatCaption").text, "Розсадка")
    }
}
