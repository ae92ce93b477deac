import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// One player of the ICM dialog: name, stack field and, with a result, equity and share.
RowLayout {
    id: row
    required property int index
    required property string name
    required property string stack
    required property string equity
    required property string percent
    property bool showResult: false
    signal stackEdited(string text)

    spacing: 12
    Text {
        Layout.fillWidth: true
        text: row.name
        color: Theme.text
        elide: Text.ElideRight
        font.family: Theme.textFont
        font.pixelSize: 15
    }
    TextField {
        objectName: "stackField" + row.index
        Layout.preferredWidth: 150
        text: row.stack
        color: Theme.text
        horizontalAlignment: Text.AlignRight
        inputMethodHints: Qt.ImhDigitsOnly
        font.family: Theme.clockFont
        font.pixelSize: 14
        Accessible.name: row.name
        background: Rectangle {
            radius: Theme.radiusSmall
            color: Theme.background
            border.color: Theme.border
        }
        onTextEdited: row.stackEdited(text)
    }
    Column {
        Layout.preferredWidth: 130
        visible: row.showResult
        Text {
            objectName: "equity" + row.index
            anchors.right: parent.right
            text: row.equity
            color: Theme.accent
            font.family: Theme.clockFont
            font.pixelSize: 15
            font.weight: Font.Bold
        }
        Text {
            objectName: "percent" + row.index
            anchors.right: parent.right
            text: row.percent
            color: Theme.textMuted
            font.family: Theme.textFont
            font.pixelSize: 12
        }
    }
}
