import QtQuick
import QtTest
import Tablemark

// The clock face at the window sizes a club meets: it fills its card, stays readable from the
// tables and does not move from row to row.
TestCase {
    id: testCase
    name: "ClockFace"
    width: 1920
    height: 1080
    visible: true
    when: windowShown

    Component {
        id: frameComponent
        MainFrame {}
    }

    function init() {
        hooks.reset()
    }

    function texts(item, out) {
        for (let i = 0; i < item.children.length; ++i) {
            const c = item.children[i]
            if (!c.visible)
                continue
            if (c.text !== undefined && c.font !== undefined && c.text.length > 0)
                out.push(c)
            texts(c, out)
        }
        return out
    }

    function test_sizedFromTheCard_data() {
        return [
            { tag: "1280 × 800", width: 1280, height: 800 },
            { tag: "1920 × 1080", width: 1920, height: 1080 },
            { tag: "1024 × 700", width: 1024, height: 700 },
        ]
    }
    function test_sizedFromTheCard(data) {
        const frame = createTemporaryObject(frameComponent, testCase,
                                            { width: data.width, height: data.height })
        waitForRendering(frame)
        const card = findChild(frame, "clockCard")
        const countdown = findChild(frame, "countdown")
        const blinds = findChild(frame, "blinds")
        verify(card !== null && countdown !== null)

        // Walk the structure: a blind row without ante, one with ante, a break.
        const seen = {}
        for (let i = 0; i < 20 && Object.keys(seen).length < 3; ++i) {
            tryVerify(() => countdown.text.length > 0)
            const kind = Clock.levelType === Kinds.Break ? "break"
                       : Clock.anteText.length > 0 ? "ante" : "plain"
            if (seen[kind] === undefined) {
                seen[kind] = countdown.mapToItem(card, 0, 0).y
                verify(countdown.paintedHeight >= 0.3 * card.height,
                       kind + ": countdown " + countdown.paintedHeight + " of " + card.height)
                verify(blinds.paintedHeight >= 0.5 * countdown.paintedHeight,
                       kind + ": blinds " + blinds.paintedHeight)
                for (const t of texts(card, [])) {
                    verify(t.font.pixelSize >= 16, kind + ": '" + t.text + "' at " + t.font.pixelSize)
                }
            }
            Clock.next()
        }
        compare(Object.keys(seen).length, 3)
        compare(seen.plain, seen.ante, "the countdown stays put with an ante")
        compare(seen.plain, seen["break"], "the countdown stays put on a break")
    }
}
