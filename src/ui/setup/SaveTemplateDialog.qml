import QtQuick
import QtQuick.Layouts
import Tablemark

// Names the current setup and keeps it as a template. Leaving without saving keeps what was
// typed for the next time.
ModalDialog {
    id: dialog
    defaultButton: saveTemplateConfirmButton
    objectName: "saveTemplateDialog"
    property TemplateLibrary library

    title: Strings.t("blindStructure.saveTemplate")
    width: 460

    function save() {
        if (dialog.library.save(nameField.text)) {
            nameField.text = ""
            dialog.close()
        }
    }

    onAboutToShow: nameField.text = library.draftName
    onOpened: nameField.forceActiveFocus()
    onClosed: library.draftName = nameField.text

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 8
        AppText {
            text: Strings.t("blindStructure.templateName")
            textStyle: AppText.Caption
        }
        AppTextField {
            id: nameField
            objectName: "templateNameField"
            Layout.fillWidth: true
            Accessible.name: Strings.t("blindStructure.templateName")
            Keys.onReturnPressed: dialog.save()
            Keys.onEnterPressed: dialog.save()
        }
        AppText {
            text: Strings.t("blindStructure.saveWithConfig")
            textStyle: AppText.Caption
            color: Theme.textFaint
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 12
            spacing: 10
            AppButton {
                objectName: "saveTemplateCancel"
                variant: AppButton.Secondary
                text: Strings.t("common.cancel")
                onClicked: dialog.close()
            }
            AppButton {
                id: saveTemplateConfirmButton
                objectName: "saveTemplateConfirm"
                enabled: dialog.library.canSave(nameField.text)
                text: Strings.t("common.save")
                onClicked: dialog.save()
            }
        }
    }
}
