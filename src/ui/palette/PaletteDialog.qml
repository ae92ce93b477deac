pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The command palette: a few letters of an action or of a player's name, the arrows to walk the
// offers, Enter to run the chosen one. An offer the floor would refuse now is greyed with its
// reason, and Enter leaves it be.
ModalDialog {
    id: dialog
    objectName: "paletteDialog"
    title: Strings.t("palette.title")
    width: 640

    readonly property CommandPalette palette: Backends.commandPalette(dialog)
    // A command that opens a dialog of a screen ("finish") asks the screens for it.
    Connections {
        target: dialog.palette
        function onAsked(what) { Keyboard.ask(what) }
    }

    onAboutToShow: {
        queryField.text = ""
        dialog.palette.query = ""
        dialog.palette.refresh()
        offers.currentIndex = 0
    }
    onOpened: queryField.forceActiveFocus()

    function runCurrent() {
        const chosen = offers.currentItem as PaletteOffer
        if (chosen === null || !chosen.allowed)
            return
        const row = offers.currentIndex
        dialog.close()
        dialog.palette.run(row)
    }

    ColumnLayout {
        x: 24
        y: 16
        width: dialog.width - 48
        spacing: 12

        AppTextField {
            id: queryField
            objectName: "paletteQuery"
            Layout.fillWidth: true
            placeholderText: Strings.t("palette.placeholder")
            onTextEdited: {
                dialog.palette.query = text
                offers.currentIndex = 0
            }
            Keys.onDownPressed: offers.incrementCurrentIndex()
            Keys.onUpPressed: offers.decrementCurrentIndex()
            Keys.onReturnPressed: dialog.runCurrent()
            Keys.onEnterPressed: dialog.runCurrent()
        }
        ListView {
            id: offers
            objectName: "paletteOffers"
            Layout.fillWidth: true
            Layout.preferredHeight: 44 * 8
            clip: true
            model: dialog.palette
            highlightMoveDuration: 0
            delegate: PaletteOffer {
                width: offers.width
                onChosen: (row) => {
                    offers.currentIndex = row
                    dialog.runCurrent()
                }
            }
        }
        AppText {
            objectName: "paletteNothing"
            visible: offers.count === 0
            text: Strings.t("palette.nothing")
            color: Theme.textMuted
        }
    }
}
