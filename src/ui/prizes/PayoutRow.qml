import QtQuick
import Tablemark

// One paid place: the place, its share, the suggested amount and the working amount (a field
// until the payouts are finalised). First place stands out in gold, second a little brighter.
Rectangle {
    id: row
    required property int index
    // This place's line of the table; rows stay while only their figures change.
    readonly property var line: PrizesScreen.rows[index] ?? { "place": index + 1, "percent": 0, "suggested": "" }
    readonly property real working: PrizesScreen.workingAmounts[index] ?? 0

    objectName: "payoutRow_" + index
    // The arrows walk the amounts while they can be edited.
    readonly property bool listRow: amountField.visible
    function takeKeyboard(column) {
        amountField.forceActiveFocus(Qt.TabFocusReason)
        amountField.selectAll()
    }
    Keys.onUpPressed: Keyboard.stepRow(row, -1)
    Keys.onDownPressed: Keyboard.stepRow(row, 1)
    implicitHeight: 46
    radius: Theme.radiusSmall
    color: index === 0 ? Theme.gold15 : Theme.transparent

    function showWorking() {
        if (!amountField.activeFocus || !PrizesScreen.readsAsWorking(index, amountField.text))
            amountField.text = String(working)
    }
    onWorkingChanged: showWorking()
    Component.onCompleted: showWorking()

    Rectangle {
        visible: row.index === 0
        width: 3
        height: parent.height
        radius: 1.5
        color: Theme.gold
    }
    PayoutColumns {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 4
        place: "#" + row.line.place
        percent: row.line.percent + "%"
        suggested: row.line.suggested
        tone: row.index === 0 ? Theme.gold : row.index === 1 ? Theme.text : Theme.textMuted

        AppTextField {
            id: amountField
            objectName: "finalAmount_" + row.index
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: !PrizesScreen.finalized
            figures: true
            inputMethodHints: Qt.ImhDigitsOnly
            Accessible.name: Strings.t("prizes.finalAmount") + " #" + row.line.place
            onTextEdited: PrizesScreen.setWorkingAmount(row.index, text)
            onEditingFinished: row.showWorking()
        }
        AppText {
            objectName: "finalText_" + row.index
            anchors.verticalCenter: parent.verticalCenter
            visible: PrizesScreen.finalized
            text: PrizesScreen.money(row.working)
            color: row.index === 0 ? Theme.gold : Theme.text
            font.family: Theme.clockFont
            font.weight: Font.DemiBold
        }
    }
}
