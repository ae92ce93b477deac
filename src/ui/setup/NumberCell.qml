import QtQuick
import Tablemark

// One number of a structure row: shown as text, and edited in place after a click, or after
// Enter or Space when Tab has reached it. Enter or leaving the field stores it, Escape closes it
// unchanged (the keyboard stays on the cell); a number the editor refuses keeps the
// field open. A field closed by anything else (another cell opened, a click on blank space, the
// tab left) stores what was typed when it is a number.
Item {
    id: cell
    property StructureEditor editor
    property string levelId
    property int field: StructureEditor.SmallBlind
    property string shownText
    property real value
    property bool dimmed: false
    property string accessibleLabel
    property bool editing: false
    signal editRequested()
    signal editFinished()

    implicitHeight: 36
    implicitWidth: 80

    // Set while the cell closes its own field, by Enter or Escape.
    property bool closingItself: false

    // Stores the typed number and closes; false, leaving the field open with the reason under
    // it, when it is refused.
    function commit() {
        if (!cell.editor.commitNumber(cell.levelId, cell.field, input.text)) {
            refusal.text = cell.editor.refusalOf(cell.field, input.text)
            return false
        }
        close()
        return true
    }
    function close() {
        const hadKeyboard = input.activeFocus
        cell.closingItself = true
        cell.editFinished()
        cell.closingItself = false
        if (hadKeyboard)
            cell.forceActiveFocus()
    }
    // The field goes without Enter or Escape: what was typed is kept if the editor takes it.
    function keepTyped() {
        if (cell.editor !== null && !cell.closingItself)
            cell.editor.commitNumber(cell.levelId, cell.field, input.text)
    }

    AppText {
        objectName: "cellText"
        visible: !cell.editing
        anchors.verticalCenter: parent.verticalCenter
        text: cell.shownText
        font.family: Theme.clockFont
        color: cell.dimmed ? Theme.textFaint : Theme.text
    }
    MouseArea {
        anchors.fill: parent
        enabled: !cell.editing
        cursorShape: Qt.IBeamCursor
        onClicked: cell.editRequested()
    }
    Accessible.role: Accessible.Button
    Accessible.name: cell.accessibleLabel + " " + cell.shownText
    Accessible.onPressAction: cell.editRequested()
    activeFocusOnTab: !cell.editing
    Keys.onReturnPressed: cell.editRequested()
    Keys.onEnterPressed: cell.editRequested()
    Keys.onSpacePressed: cell.editRequested()
    FocusRing {
        shown: cell.activeFocus && !cell.editing
    }

    AppTextField {
        id: input
        objectName: "cellInput"
        visible: cell.editing
        width: Math.min(cell.width, 140)
        anchors.verticalCenter: parent.verticalCenter
        figures: true
        inputMethodHints: Qt.ImhDigitsOnly
        Accessible.name: cell.accessibleLabel
        Keys.onReturnPressed: cell.commit()
        Keys.onEnterPressed: cell.commit()
        Keys.onEscapePressed: cell.close()
        onTextEdited: refusal.text = ""
        onActiveFocusChanged: {
            if (!activeFocus && cell.editing)
                cell.commit()
        }
    }
    // Why the number typed was refused, just under the field.
    Rectangle {
        visible: cell.editing && refusal.text.length > 0
        x: input.x
        y: input.y + input.height + 2
        z: 20
        width: refusal.implicitWidth + 16
        height: refusal.implicitHeight + 8
        radius: Theme.radiusSmall
        color: Theme.surfaceRaised
        border.color: Theme.red
        AppText {
            id: refusal
            objectName: "cellRefusal"
            anchors.centerIn: parent
            textStyle: AppText.Caption
            color: Theme.red
        }
    }
    onEditingChanged: {
        refusal.text = ""
        if (editing) {
            input.text = String(cell.value)
            input.forceActiveFocus()
            input.selectAll()
        } else {
            keepTyped()
        }
    }
    // Going away while being edited (another tab, the row removed): kept once the list is done.
    Component.onDestruction: {
        if (editing && cell.editor !== null && !cell.closingItself)
            cell.editor.keepNumber(cell.levelId, cell.field, input.text)
    }
}
