import QtQuick
import QtQuick.Layouts
import Tablemark

// One line of a menu: what it does on the left, the key that does the same on the right.
AppButton {
    id: line
    // The key pressed on the row for the same ("R", "Del"); "" for none.
    property string keys: ""

    Layout.fillWidth: true
    Layout.minimumWidth: 240
    variant: AppButton.Ghost
    size: AppButton.Small
    contentItem: RowLayout {
        spacing: 16
        Icon {
            visible: line.iconName.length > 0
            name: line.iconName
            color: line.foreground
            size: 16
        }
        AppText {
            Layout.fillWidth: true
            text: line.text
            color: line.foreground
            elide: Text.ElideRight
        }
        AppText {
            visible: line.keys.length > 0
            text: line.keys
            textStyle: AppText.Caption
            color: Theme.textMuted
            font.family: Theme.clockFont
        }
    }
}
