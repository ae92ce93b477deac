import QtQuick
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
    AppText {
        Layout.fillWidth: true
        text: row.name
        elide: Text.ElideRight
    }
    AppTextField {
        objectName: "stackField" + row.index
        Layout.preferredWidth: 150
        text: row.stack
        figures: true
        horizontalAlignment: Text.AlignRight
        inputMethodHints: Qt.ImhDigitsOnly
        Accessible.name: row.name
        onTextEdited: row.stackEdited(text)
    }
    Column {
        Layout.preferredWidth: 130
        visible: row.showResult
        AppText {
            objectName: "equity" + row.index
            anchors.right: parent.right
            text: row.equity
            textStyle: AppText.Figures
            color: Theme.accent
            font.pixelSize: Theme.bodySize
        }
        AppText {
            objectName: "percent" + row.index
            anchors.right: parent.right
            text: row.percent
            textStyle: AppText.Caption
        }
    }
}
