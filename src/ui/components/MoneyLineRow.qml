import QtQuick
import QtQuick.Layouts
import Tablemark

// One money line of a summary (a report's finances, the cash drawer): its label, its amount in
// the line's tone, indented or bold as the line says, with a rule above when it opens a group.
ColumnLayout {
    id: moneyLine
    required property moneyLine modelData
    readonly property color tone: Theme.moneyTone(modelData.tone)
    Layout.fillWidth: true
    spacing: 6
    Rectangle {
        Layout.fillWidth: true
        visible: moneyLine.modelData.ruleAbove
        implicitHeight: 1
        color: Theme.border
    }
    RowLayout {
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: moneyLine.modelData.label + " " + moneyLine.modelData.value
        AppText {
            Layout.fillWidth: true
            Layout.leftMargin: moneyLine.modelData.indent ? 20 : 0
            text: moneyLine.modelData.label
            color: moneyLine.modelData.indent ? Theme.textMuted : Theme.text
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
