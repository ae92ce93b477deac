import QtQuick
import QtQuick.Layouts
import Tablemark

// A card of money lines under a title: {label, value, tone ("", "red", "accent", "yellow",
// "green"), bold} per line, the label on the left and the amount on the right.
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
                required property var modelData
                readonly property color tone: modelData.tone === "red" ? Theme.red
                                            : modelData.tone === "accent" ? Theme.accent
                                            : modelData.tone === "yellow" ? Theme.amber
                                            : modelData.tone === "green" ? Theme.green
                                            : Theme.text
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.label + " " + modelData.value
                AppText {
                    Layout.fillWidth: true
                    text: moneyLine.modelData.label
                    color: moneyLine.modelData.tone === "" ? Theme.textMuted : moneyLine.tone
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
