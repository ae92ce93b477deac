import QtQuick
import QtQuick.Layouts
import Tablemark

// A card of money lines (MoneyLine) under a title, the label on the left and the amount on the
// right in its tone; a plain line's label is muted.
Card {
    id: card

    property string title
    property var lines: []

    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 6
        CardHeader {
            Layout.fillWidth: true
            title: card.title
        }
        Repeater {
            model: card.lines
            delegate: RowLayout {
                id: moneyLine
                required property moneyLine modelData
                readonly property color tone: Theme.moneyTone(modelData.tone)
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.label + " " + modelData.value
                AppText {
                    Layout.fillWidth: true
                    text: moneyLine.modelData.label
                    color: Theme.moneyLabelTone(moneyLine.modelData.tone)
                    font.weight: moneyLine.modelData.bold ? Font.Bold : Font.Normal
                }
                AppText {
                    text: moneyLine.modelData.value
                    color: moneyLine.tone
                    font.family: Theme.clockFont
                    font.weight: moneyLine.modelData.bold ? Font.Bold : Font.Normal
                }
            }
        }
    }
}
