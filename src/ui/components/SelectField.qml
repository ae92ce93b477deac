import QtQuick
import QtQuick.Controls.Basic
import Tablemark

// A label above a drop-down list.
Column {
    id: field
    property string label
    // The label names the list for assistive technology even when it is not shown.
    property bool showLabel: true
    property alias model: box.model
    property alias currentIndex: box.currentIndex
    property alias textRole: box.textRole
    property alias valueRole: box.valueRole
    readonly property var currentValue: box.currentValue
    signal activated(int index)

    spacing: 6
    AppText {
        visible: field.showLabel
        text: field.label
        textStyle: AppText.Caption
    }
    ComboBox {
        id: box
        width: field.width
        font.family: Theme.textFont
        font.pixelSize: Theme.labelSize + 1
        objectName: field.objectName + "List"
        Accessible.name: field.label
        onActivated: (index) => field.activated(index)
        contentItem: Text {
            leftPadding: 12
            text: box.displayText
            color: Theme.text
            font: box.font
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            implicitHeight: 38
            radius: Theme.radiusSmall
            color: Theme.background
            border.color: box.activeFocus ? Theme.accent : Theme.border
        }
    }
}
