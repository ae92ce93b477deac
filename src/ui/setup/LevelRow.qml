import QtQuick
import QtQuick.Layouts
import Tablemark

// One row of the blind structure: the grip that reorders it, its number, its blinds and ante
// (or the caption of a break or the registration-close marker), its minutes and a delete button.
Item {
    id: row
    required property int index
    required property string levelId
    required property int kind
    required property real smallBlind
    required property real bigBlind
    required property real ante
    required property int minutes
    required property string smallBlindText
    required property string bigBlindText
    required property string anteText
    required property string caption
    property StructureEditor editor
    // Which number is open for editing, or -1.
    property int editing: -1

    readonly property bool picked: editor.pickedIndex === index
    readonly property bool current: editor.currentIndex === index
    readonly property bool isBreak: kind === Kinds.Break
    readonly property bool isMarker: kind === Kinds.RegistrationClose
    readonly property color tint: isBreak ? Theme.amber : Theme.blue
    property real pointerOffset: 0
    // Where the pointer dragging the row was last, in the window.
    property point lastPointer
    // Opens one number for editing; an open one is stored first, and stays open if refused.
    function edit(field) {
        const open = [smallBlindCell, bigBlindCell, anteCell, minutesCell][row.editing]
        if (open !== undefined && row.editing !== field && !open.commit())
            return
        row.editing = field
    }
    property bool pointerDragging: false

    objectName: "levelRow" + index
    height: 48

    // The arrows walk the structure and keep to the column that has the keyboard (the grip, a
    // number, the delete button); Delete removes the row. A number open for editing keeps them.
    readonly property bool listRow: true
    readonly property var columns: [handle, smallBlindCell, bigBlindCell, anteCell, minutesCell,
                                    deleteButton]
    function columnOf(item) {
        for (let p = item; p && p !== row; p = p.parent) {
            const at = columns.indexOf(p)
            if (at >= 0)
                return at
        }
        return 0
    }
    function takeKeyboard(column) {
        const wanted = columns[column]
        const target = wanted !== undefined && wanted.visible ? wanted : handle
        target.forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onPressed: (event) => {
        if (row.editing >= 0)
            return
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down)
            event.accepted = Keyboard.stepRow(row.Window.activeFocusItem, event.key === Qt.Key_Up ? -1 : 1)
        else if (event.key === Qt.Key_Delete) {
            event.accepted = true
            row.editor.removeLevel(row.levelId)
        }
    }
    z: picked ? 10 : 0
    opacity: picked ? 0.4 : 1
    transform: Translate {
        y: row.picked ? (row.pointerDragging ? row.pointerOffset
                                             : (row.editor.targetIndex - row.index) * row.height)
                      : row.editor.slideOf(row.index, row.editor.pickedIndex, row.editor.targetIndex) * row.height
        Behavior on y {
            enabled: row.editor.dragging && !row.picked
            NumberAnimation { duration: 140; easing.type: Easing.OutCubic }
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        radius: Theme.radiusSmall
        color: row.current ? Theme.accent15
             : row.isBreak ? Theme.amber15
             : row.isMarker ? Theme.blue15
             : row.picked ? Theme.surfaceRaised : Theme.transparent
        border.width: row.picked ? 1 : 0
        border.color: Theme.border
        Rectangle {
            visible: row.current
            width: 3
            height: parent.height
            color: Theme.accent
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 4
        spacing: 8

        // The grip: drag it, or pick the row up with Space or Enter and move it with the arrows.
        Item {
            id: handle
            objectName: "dragHandle"
            Layout.preferredWidth: 30
            Layout.fillHeight: true
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: Strings.t("setup.moveRow").arg(row.index + 1)
            Accessible.onPressAction: row.editor.pickUp(row.index)
            Rectangle {
                anchors.centerIn: parent
                width: 26
                height: 30
                radius: 6
                color: handle.activeFocus ? Theme.accent25 : Theme.transparent
            }
            Icon {
                anchors.centerIn: parent
                name: "grip-vertical"
                color: handle.activeFocus || row.picked ? Theme.text : Theme.textFaint
            }
            HoverHandler { cursorShape: row.pointerDragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor }
            DragHandler {
                id: drag
                target: null
                dragThreshold: 5
                xAxis.enabled: false
                acceptedButtons: Qt.LeftButton
                onActiveChanged: {
                    if (active) {
                        row.lastPointer = centroid.scenePosition
                        row.pointerOffset = 0
                        row.pointerDragging = true
                        row.editor.pickUp(row.index)
                    } else {
                        row.pointerDragging = false
                        // Let go outside the list: the row goes back where it was.
                        const list = row.ListView.view
                        const at = list.mapFromItem(null, row.lastPointer.x, row.lastPointer.y)
                        if (at.x < 0 || at.y < 0 || at.x > list.width || at.y > list.height)
                            row.editor.cancelDrag()
                        else
                            row.editor.drop()
                    }
                }
                onCentroidChanged: {
                    if (active)
                        row.lastPointer = centroid.scenePosition
                }
                onTranslationChanged: {
                    if (active) {
                        row.pointerOffset = translation.y
                        row.editor.hover(translation.y / row.height)
                    }
                }
            }
            Keys.onPressed: (event) => {
                const key = event.key
                if (row.picked) {
                    if (key === Qt.Key_Up || key === Qt.Key_Down) {
                        row.editor.step(key === Qt.Key_Up ? -1 : 1)
                        event.accepted = true
                    } else if (key === Qt.Key_Space || key === Qt.Key_Return || key === Qt.Key_Enter
                               || key === Qt.Key_Tab) {
                        row.editor.drop()
                        event.accepted = true
                    } else if (key === Qt.Key_Escape) {
                        row.editor.cancelDrag()
                        event.accepted = true
                    }
                } else if (key === Qt.Key_Space || key === Qt.Key_Return || key === Qt.Key_Enter) {
                    row.editor.pickUp(row.index)
                    event.accepted = true
                }
            }
        }

        AppText {
            objectName: "rowNumber"
            Layout.preferredWidth: 36
            text: row.index + 1
            textStyle: AppText.Label
            font.family: Theme.clockFont
        }

        NumberCell {
            id: smallBlindCell
            objectName: "smallBlindCell"
            visible: !row.isBreak && !row.isMarker
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            editor: row.editor
            levelId: row.levelId
            field: StructureEditor.SmallBlind
            value: row.smallBlind
            shownText: row.smallBlindText
            accessibleLabel: Strings.t("blindStructure.sb")
            editing: row.editing === StructureEditor.SmallBlind
            onEditRequested: row.edit(StructureEditor.SmallBlind)
            onEditFinished: row.editing = -1
        }
        NumberCell {
            id: bigBlindCell
            objectName: "bigBlindCell"
            visible: !row.isBreak && !row.isMarker
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            editor: row.editor
            levelId: row.levelId
            field: StructureEditor.BigBlind
            value: row.bigBlind
            shownText: row.bigBlindText
            accessibleLabel: Strings.t("blindStructure.bb")
            editing: row.editing === StructureEditor.BigBlind
            onEditRequested: row.edit(StructureEditor.BigBlind)
            onEditFinished: row.editing = -1
        }
        NumberCell {
            id: anteCell
            objectName: "anteCell"
            visible: !row.isBreak && !row.isMarker
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            editor: row.editor
            levelId: row.levelId
            field: StructureEditor.Ante
            value: row.ante
            shownText: row.anteText
            dimmed: row.ante === 0
            accessibleLabel: Strings.t("timer.ante")
            editing: row.editing === StructureEditor.Ante
            onEditRequested: row.edit(StructureEditor.Ante)
            onEditFinished: row.editing = -1
        }
        // A break or the marker: its caption between two thin lines.
        RowLayout {
            visible: row.isBreak || row.isMarker
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            spacing: 12
            Rectangle { Layout.fillWidth: true; height: 1; color: row.tint; opacity: 0.5 }
            AppText {
                objectName: "rowCaption"
                text: row.caption
                color: row.tint
                textStyle: AppText.SmallCaps
                font.weight: Font.DemiBold
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: row.tint; opacity: 0.5 }
        }

        Row {
            Layout.preferredWidth: 110
            Layout.fillHeight: true
            spacing: 6
            NumberCell {
                id: minutesCell
                objectName: "minutesCell"
                width: 44
                height: parent.height
                editor: row.editor
                levelId: row.levelId
                field: StructureEditor.Minutes
                value: row.minutes
                shownText: String(row.minutes)
                accessibleLabel: Strings.t("blindStructure.minutes")
                editing: row.editing === StructureEditor.Minutes
                onEditRequested: row.edit(StructureEditor.Minutes)
                onEditFinished: row.editing = -1
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.t("blindStructure.minutes")
                textStyle: AppText.Label
            }
        }

        AppButton {
            id: deleteButton
            objectName: "deleteLevel"
            variant: AppButton.Ghost
            size: AppButton.IconOnly
            implicitHeight: 36
            Layout.preferredWidth: 36
            iconName: "x"
            tooltip: Strings.t("blindStructure.deleteLevel")
            onClicked: row.editor.removeLevel(row.levelId)
        }
    }
}
