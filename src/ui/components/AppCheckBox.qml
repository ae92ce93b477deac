import QtQuick
import QtQuick.Controls.Basic
import Tablemark

// A check box with its label on the right.
CheckBox {
    id: control
    // Tab reaches it (Space toggles it); a click leaves the keyboard where it was.
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    spacing: 10
    Accessible.name: text
    // Screen readers and automation offer both a press and a toggle; each changes the
    // setting as a click does (a toggle left to Qt would change only the look).
    Accessible.onPressAction: activate()
    Accessible.onToggleAction: activate()

    function activate() {
        if (!enabled)
            return
        toggle()
        toggled()
    }

    indicator: Rectangle {
        FocusRing {
            shown: control.visualFocus
            cornerRadius: parent.radius
        }
        x: control.leftPadding
        y: (control.height - height) / 2
        implicitWidth: 20
        implicitHeight: 20
        radius: 5
        color: control.checked ? Theme.accent : Theme.background
        border.color: control.checked ? Theme.accent : Theme.border
        Icon {
            anchors.centerIn: parent
            visible: control.checked
            name: "check"
            size: 14
            color: Theme.textOnAccent
        }
    }
    contentItem: AppText {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        verticalAlignment: Text.AlignVCenter
    }
}
