pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Tablemark

// The saved templates as a scrolling row of cards, with saving, export and import.
ColumnLayout {
    id: panel
    objectName: "templatePanel"
    spacing: 10

    readonly property TemplateLibrary library: Backends.templateLibrary(panel)

    AppText {
        text: Strings.t("blindStructure.template")
        textStyle: AppText.SmallCaps
    }

    ListView {
        id: cards
        objectName: "templateCards"
        visible: count > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 128
        orientation: ListView.Horizontal
        spacing: 10
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: panel.library.cards
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: TemplateCard {
            required property var modelData
            info: modelData
            height: 116
            onLoadRequested: loadDialog.ask(modelData.templateId)
            onUpdateRequested: panel.library.update(modelData.templateId)
            onDeleteRequested: panel.library.remove(modelData.templateId)
        }
    }

    RowLayout {
        spacing: 8
        AppButton {
            objectName: "saveTemplate"
            variant: AppButton.Secondary
            size: AppButton.Small
            iconName: "device-floppy"
            text: Strings.t("blindStructure.saveTemplate")
            onClicked: saveDialog.open()
        }
        Rectangle { width: 1; height: 22; color: Theme.border }
        AppButton {
            objectName: "exportJson"
            variant: AppButton.Ghost
            size: AppButton.Small
            iconName: "download"
            enabled: !panel.library.busy
            text: Strings.t("blindStructure.exportJson")
            onClicked: exportChooser.open()
        }
        AppButton {
            objectName: "importJson"
            variant: AppButton.Ghost
            size: AppButton.Small
            iconName: "upload"
            enabled: !panel.library.busy
            text: Strings.t("blindStructure.importJson")
            onClicked: importChooser.open()
        }
    }

    SaveTemplateDialog {
        id: saveDialog
        library: panel.library
    }
    LoadTemplateDialog {
        id: loadDialog
        library: panel.library
    }

    SaveFileDialog {
        id: exportChooser
        objectName: "exportChooser"
        title: Strings.t("blindStructure.exportJson")
        suffix: "json"
        suggestedName: panel.library.exportFileName
        onSaved: (file) => panel.library.exportTo(file)
    }
    FileDialog {
        id: importChooser
        objectName: "importChooser"
        title: Strings.t("blindStructure.importJson")
        fileMode: FileDialog.OpenFile
        currentFolder: panel.library.documentsFolder
        nameFilters: [Strings.t("setup.jsonFiles") + " (*.json)"]
        onAccepted: panel.library.importFrom(selectedFile)
    }
}
