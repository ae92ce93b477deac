pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tablemark

// A label above a drop-down list; the list opens in the dark theme, under the field or above
// it when the window ends first, and is walked with the arrows.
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
        // Screen readers and automation open the list as a click does; its lines are pressed
        // like buttons.
        Accessible.onPressAction: box.popup.open()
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
            FocusRing {
                shown: box.visualFocus
                cornerRadius: parent.radius
            }
        }
        indicator: Icon {
            x: box.width - width - 10
            y: (box.height - height) / 2
            name: "chevron-down"
            color: Theme.textMuted
            size: 16
        }
        delegate: ItemDelegate {
            id: option
            required property int index
            required property var model
            required property var modelData
            width: ListView.view.width
            highlighted: box.highlightedIndex === index
            hoverEnabled: true
            Accessible.name: text
            Accessible.onPressAction: option.clicked()
            // A list model names the role; a list of objects holds it in each entry.
            text: box.textRole.length === 0 ? option.modelData
                  : option.model[box.textRole] ?? option.modelData[box.textRole]
            contentItem: Text {
                text: option.text
                color: option.index === box.currentIndex ? Theme.accent : Theme.text
                font: box.font
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                color: option.highlighted || option.hovered ? Theme.surfaceRaised : Theme.transparent
                radius: Theme.radiusSmall
            }
        }
        popup: Popup {
            y: box.height + 4
            width: box.width
            // Never past the window's edges.
            margins: 8
            padding: 4
            implicitHeight: Math.min(contentItem.implicitHeight + 8, 320)
            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: box.popup.visible ? box.delegateModel : null
                currentIndex: box.highlightedIndex
                boundsBehavior: Flickable.StopAtBounds
            }
            background: Rectangle {
                color: Theme.surface
                radius: Theme.radiusSmall
                border.color: Theme.border
            }
        }
    }
}
