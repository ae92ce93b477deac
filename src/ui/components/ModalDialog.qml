import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tablemark

// A modal dialog with a title and a close button. It darkens the window behind it and closes on
// Escape, on × and on a click beside the panel; clicks inside the panel do not close it. Enter
// presses its `defaultButton` (when enabled) unless the control with the keyboard takes Enter
// itself.
Popup {
    id: dialog
    property string title: ""
    default property alias body: bodyItem.data
    // The button Enter presses: the dialog's accepting action.
    property AppButton defaultButton: null

    function pressDefault() {
        if (defaultButton !== null && defaultButton.enabled && defaultButton.visible)
            defaultButton.clicked()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // Closing, by any of its ways, gives the keyboard back to what had it before.
    // A popup is no item, so the window is read through the overlay it is shown on.
    property Item returnFocusTo: null
    onAboutToShow: returnFocusTo = dialog.parent !== null ? dialog.parent.Window.activeFocusItem : null
    onClosed: {
        if (returnFocusTo !== null && returnFocusTo.visible)
            returnFocusTo.forceActiveFocus()
        else if (dialog.parent !== null && dialog.parent.Window.window !== null)
            dialog.parent.Window.window.contentItem.forceActiveFocus()
        returnFocusTo = null
    }

    T.Overlay.modal: Rectangle { color: Theme.backdrop }

    background: Rectangle {
        color: Theme.surfaceRaised
        radius: Theme.radius
        border.color: Theme.border
    }

    // Holds the keyboard inside the dialog; Enter not taken by a control reaches it here.
    FocusScope {
        focus: true
        width: dialog.availableWidth
        implicitWidth: frame.implicitWidth
        implicitHeight: frame.implicitHeight
        Keys.onReturnPressed: dialog.pressDefault()
        Keys.onEnterPressed: dialog.pressDefault()

        Column {
            id: frame
            width: dialog.availableWidth
            spacing: 0
            Accessible.role: Accessible.Dialog
            Accessible.name: dialog.title
            Item {
                width: parent.width
                height: 56
                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.title
                    textStyle: AppText.Title
                }
                AppButton {
                    objectName: "dialogClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    variant: AppButton.Ghost
                    size: AppButton.IconOnly
                    iconName: "x"
                    tooltip: Strings.t("common.close")
                    onClicked: dialog.close()
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.border }
            }
            Item {
                id: bodyItem
                width: parent.width
                implicitHeight: childrenRect.height + 48
            }
        }
    }
}
