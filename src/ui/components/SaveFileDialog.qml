pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// Where to save a file: the folder (typed, walked up, or a subfolder picked from the list), the
// file's name, and "Сохранить". Enter in the name field saves as the button does; an existing
// file is replaced only after asking; a refusal says why inside the dialog. `saved(file)`
// carries the file's URL.
ModalDialog {
    id: dialog
    defaultButton: saveFileAcceptButton
    property string suffix: ""
    // The name offered each time the dialog opens.
    property string suggestedName: ""
    signal saved(url file)

    width: 620

    readonly property SaveFileForm form: Backends.saveFileForm(dialog)
    Binding {
        target: dialog.form
        property: "suffix"
        value: dialog.suffix
    }

    function save(replace) {
        if (dialog.form.choose(replace)) {
            dialog.close()
            dialog.saved(dialog.form.chosenFile)
        }
    }
    // A folder picked in the list is entered once the pressed row's click is over: entering
    // rebuilds the list.
    Timer {
        id: enterLater
        property string name
        interval: 0
        onTriggered: dialog.form.enter(name)
    }

    onAboutToShow: dialog.form.start(suggestedName)
    onOpened: {
        nameField.forceActiveFocus()
        // The name without its extension is selected, so typing replaces it.
        const dot = nameField.text.lastIndexOf(".")
        nameField.select(0, dot > 0 ? dot : nameField.text.length)
    }

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 8

        AppText {
            text: Strings.t("fileDialog.folder")
            textStyle: AppText.Caption
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppButton {
                objectName: "saveFolderUp"
                enabled: dialog.form.canGoUp
                variant: AppButton.Secondary
                size: AppButton.IconOnly
                iconName: "arrow-left"
                tooltip: Strings.t("fileDialog.up")
                onClicked: dialog.form.goUp()
            }
            AppTextField {
                id: folderField
                objectName: "saveFolderField"
                Layout.fillWidth: true
                text: dialog.form.folder
                Accessible.name: Strings.t("fileDialog.folder")
                onAccepted: dialog.form.goTo(text)
                Connections {
                    target: dialog.form
                    function onFolderChanged() { folderField.text = dialog.form.folder }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            color: Theme.background
            radius: Theme.radiusSmall
            border.color: Theme.border
            ListView {
                id: entries
                objectName: "saveFolderList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                model: dialog.form.entries
                Accessible.role: Accessible.List
                Accessible.name: Strings.t("fileDialog.folder")
                delegate: AppButton {
                    id: entry
                    required property string modelData
                    required property int index
                    readonly property bool isFolder: index < dialog.form.folders.length
                    width: ListView.view.width
                    variant: AppButton.Ghost
                    iconName: isFolder ? "folder-open" : "file-text"
                    text: modelData
                    foreground: isFolder ? Theme.text : Theme.textMuted
                    Accessible.name: modelData
                    onClicked: {
                        if (isFolder) {
                            enterLater.name = modelData
                            enterLater.start()
                        } else {
                            dialog.form.fileName = modelData
                        }
                    }
                    contentItem: RowLayout {
                        spacing: 10
                        Icon {
                            name: entry.iconName
                            size: 16
                            color: entry.foreground
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: entry.modelData
                            color: entry.foreground
                            elide: Text.ElideMiddle
                        }
                    }
                }
            }
        }
        AppText {
            Layout.topMargin: 6
            text: Strings.t("fileDialog.fileName")
            textStyle: AppText.Caption
        }
        AppTextField {
            id: nameField
            objectName: "saveFileName"
            Layout.fillWidth: true
            text: dialog.form.fileName
            Accessible.name: Strings.t("fileDialog.fileName")
            onTextEdited: dialog.form.fileName = text
            // Enter saves; on the question whether to replace, a second Enter replaces.
            Keys.onReturnPressed: dialog.save(dialog.form.askingToReplace)
            Keys.onEnterPressed: dialog.save(dialog.form.askingToReplace)
            Connections {
                target: dialog.form
                function onFileNameChanged() {
                    if (nameField.text !== dialog.form.fileName)
                        nameField.text = dialog.form.fileName
                }
            }
        }
        AppText {
            objectName: "saveFileError"
            Layout.fillWidth: true
            visible: dialog.form.error.length > 0
            text: dialog.form.error.length > 0 ? Strings.t(dialog.form.error) : ""
            color: Theme.red
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        AppText {
            objectName: "saveFileReplaceQuestion"
            Layout.fillWidth: true
            visible: dialog.form.askingToReplace
            text: Strings.t("fileDialog.replaceQuestion").arg(dialog.form.fileName.trim())
            color: Theme.amber
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 12
            spacing: 10
            AppButton {
                objectName: "saveFileCancel"
                variant: AppButton.Secondary
                text: Strings.t("common.cancel")
                onClicked: dialog.form.askingToReplace ? dialog.form.cancelReplace() : dialog.close()
            }
            AppButton {
                id: saveFileAcceptButton
                objectName: "saveFileAccept"
                variant: dialog.form.askingToReplace ? AppButton.Danger : AppButton.Primary
                text: Strings.t(dialog.form.askingToReplace ? "common.replace" : "common.save")
                onClicked: dialog.save(dialog.form.askingToReplace)
            }
        }
    }
}
