import QtQuick
import QtQuick.Layouts
import Tablemark

// Asks before a template replaces the structure and the settings.
ModalDialog {
    id: dialog
    defaultButton: loadConfirmButton
    objectName: "loadTemplateDialog"
    property TemplateLibrary library
    property string templateId: ""
    property var summary: ({})

    title: Strings.t("blindStructure.confirmLoadTitle")
    width: 520

    function ask(id) {
        templateId = id
        summary = library.preview(id)
        open()
    }

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 14
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: box.implicitHeight + 28
            radius: Theme.radiusSmall
            color: Theme.background
            border.color: Theme.border
            ColumnLayout {
                id: box
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 4
                AppText {
                    objectName: "loadName"
                    Layout.fillWidth: true
                    text: dialog.summary.name ?? ""
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
                AppText {
                    objectName: "loadSummary"
                    Layout.fillWidth: true
                    text: dialog.summary.summary ?? ""
                    textStyle: AppText.Label
                    wrapMode: Text.Wrap
                }
                AppText {
                    objectName: "loadSettings"
                    visible: text.length > 0
                    Layout.fillWidth: true
                    text: dialog.summary.settings ?? ""
                    textStyle: AppText.Label
                    wrapMode: Text.Wrap
                }
            }
        }
        AppText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: Strings.t("blindStructure.confirmLoadMessage")
        }
        AppText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: Strings.t("blindStructure.confirmLoadWithConfig")
            color: Theme.accent
            textStyle: AppText.Label
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            AppButton {
                objectName: "loadCancel"
                variant: AppButton.Secondary
                text: Strings.t("common.cancel")
                onClicked: dialog.close()
            }
            AppButton {
                id: loadConfirmButton
                objectName: "loadConfirm"
                text: Strings.t("blindStructure.load")
                onClicked: {
                    dialog.library.load(dialog.templateId)
                    dialog.close()
                }
            }
        }
    }
}
