import QtQuick
import QtQuick.Controls.Basic
import Tablemark

// An on/off switch with its label on the left, across the width it is given.
Switch {
    id: control
    // Tab reaches it (Space toggles it); a click leaves the keyboard where it was.
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    spacing: 12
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
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        implicitWidth: 44
        implicitHeight: 24
        radius: 12
        color: control.checked ? Theme.accent : Theme.surfaceRaised
        border.color: control.checked ? Theme.accent : Theme.border
        Rectangle {
            x: control.checked ? parent.width - width - 3 : 3
            y: 3
            width: 18
            height: 18
            radius: 9
            color: control.checked ? Theme.textOnAccent : Theme.textMuted
        }
    }
    contentItem: AppText {
        text: control.text
        textStyle: AppText.Label
        verticalAlignment: Text.AlignVCenter
        rightPadding: control.indicator.width + control.spacing
    }
}
