import QtQuick
import QtTest
import Tablemark

// The reports' date field: its month shows six weeks from the locale's first day of the week, a
// day is chosen with a press or from the keyboard, and opening it prints nothing.
TestCase {
    id: testCase
    name: "DateField"
    width: 600
    height: 500
    visible: true
    when: windowShown

    DateField {
        id: field
        openAt: new Date(2026, 1, 10)  // February 2026 begins on a Sunday
    }
    SignalSpy { id: picked; target: field; signalName: "picked" }

    function days() {
        const grid = findChild(field, "monthGrid")
        const out = []
        for (let i = 0; i < grid.children.length; ++i)
            if (grid.children[i].modelData !== undefined)
                out.push(grid.children[i])
        return out
    }

    function test_theMonthPressAndKeys() {
        failOnWarning(/.*/)
        picked.clear()
        mouseClick(field)
        tryVerify(() => findChild(field, "datePicker").opened)
        const shown = days()
        compare(shown.length, 42)
        compare(shown[0].modelData.getDay(), Qt.locale().firstDayOfWeek % 7,
                "the first column is the locale's first day of the week")
        const first = shown.find(d => d.modelData.getMonth() === 1 && d.modelData.getDate() === 1)
        verify(first !== undefined)
        compare(first.opacity, 1)
        verify(shown[41].opacity < 1, "the next month's days are faint")

        mouseClick(first)
        compare(picked.count, 1)
        compare(picked.signalArguments[0][0].getDate(), 1)
        tryVerify(() => !findChild(field, "datePicker").visible)

        mouseClick(field)
        tryVerify(() => findChild(field, "datePicker").opened)
        const tenth = days().find(d => d.modelData.getMonth() === 1 && d.modelData.getDate() === 10)
        tenth.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(picked.count, 2)
        compare(picked.signalArguments[1][0].getDate(), 10)
    }
}
