import QtQuick
import QtQml
import Tablemark

// The main window's frame: the sidebar and the active tab's screen over a dark, faintly gridded
// background. A language change rebuilds everything under it; the tab and the mode stay.
FocusScope {
    id: frame
    objectName: "mainFrame"
    // A screen failed to draw: the window shows the error screen.
    signal failed(string message)

    Binding {
        target: Theme
        property: "accentId"
        value: AppFrame.accent
    }

    Backdrop {
        anchors.fill: parent
    }

    // Undo and redo of floor actions from any tab; a text field with the keyboard keeps
    // Ctrl+Z for its own text.
    Shortcut {
        objectName: "undoShortcut"
        sequences: ["Ctrl+Z"]
        onActivated: Journal.undo()
    }
    Shortcut {
        objectName: "redoShortcut"
        sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
        onActivated: Journal.redo()
    }
    // Whatever takes the keyboard is brought into sight in its list or page.
    Connections {
        target: frame.Window.window
        function onActiveFocusItemChanged() {
            const item = frame.Window.activeFocusItem
            if (item !== null)
                Keyboard.reveal(item)
        }
    }

    // The clock from every screen; Space and the arrows do the same on the timer tab.
    Shortcut {
        objectName: "startPauseShortcut"
        sequence: "Ctrl+Space"
        onActivated: AppFrame.cashMode ? CashClock.toggleStart() : Clock.toggleStart(true)
    }
    Shortcut {
        objectName: "nextLevelShortcut"
        sequence: "Ctrl+Right"
        enabled: !AppFrame.cashMode
        onActivated: Clock.next(true)
    }
    Shortcut {
        objectName: "previousLevelShortcut"
        sequence: "Ctrl+Left"
        enabled: !AppFrame.cashMode
        onActivated: Clock.previous(true)
    }

    // The projector window opens or closes, in the mode the settings screen last chose.
    property PreferencesForm projectorSwitch: null
    function toggleProjector() {
        if (frame.projectorSwitch === null)
            frame.projectorSwitch = Backends.preferencesForm(frame)
        frame.projectorSwitch.toggleProjector()
    }
    Shortcut {
        objectName: "projectorShortcut"
        sequence: "Ctrl+P"
        onActivated: frame.toggleProjector()
    }

    // Finding a player: the players tab with the keyboard in its search field.
    Shortcut {
        objectName: "findShortcut"
        sequence: "Ctrl+F"
        onActivated: {
            AppFrame.activeTab = Tabs.Players
            Keyboard.ask("find")
        }
    }

    // Registering a player: the players tab with the keyboard in its name field.
    Shortcut {
        objectName: "registerShortcut"
        sequence: "Ctrl+N"
        onActivated: {
            AppFrame.activeTab = Tabs.Players
            Keyboard.ask("nameField")
        }
    }

    // The command palette: any action of the floor by a few letters. Made when first asked for.
    Shortcut {
        objectName: "paletteShortcut"
        sequence: "Ctrl+K"
        onActivated: {
            if (palette.item !== null)
                (palette.item as PaletteDialog).open()
            else
                palette.active = true
        }
    }
    Loader {
        id: palette
        objectName: "paletteLoader"
        active: false
        sourceComponent: PaletteDialog {}
        onLoaded: (palette.item as PaletteDialog).open()
    }

    // Ctrl+1 … Ctrl+9 open the sidebar's tabs in their order.
    Instantiator {
        model: AppFrame.tabs
        delegate: Shortcut {
            required property int index
            required property var modelData
            enabled: index < 9
            sequence: index < 9 ? "Ctrl+" + (index + 1) : ""
            onActivated: AppFrame.activeTab = modelData.tab
        }
    }

    // A click on anything that takes no input of its own takes the keyboard away from a text
    // field, so the shortcuts work again.
    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => {
            keyboardRest.forceActiveFocus()
            mouse.accepted = false
        }
    }
    Item {
        id: keyboardRest
        objectName: "keyboardRest"
    }

    Loader {
        id: rebuild
        objectName: "frameContent"
        anchors.fill: parent
        focus: true
        sourceComponent: frameContent

        Connections {
            target: AppFrame
            function onLangChanged() {
                rebuild.active = false
                rebuild.active = true
            }
        }
    }

    Component {
        id: frameContent
        FocusScope {
            focus: true
            Sidebar {
                id: sidebar
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: Theme.sidebarWidth
            }
            ScreenHost {
                anchors.left: sidebar.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                focus: true
                onFailed: (message) => frame.failed(message)
            }
        }
    }
}
