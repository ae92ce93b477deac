import QtQuick
import QtQuick.Layouts
import Tablemark

// Asks before a destructive action: what will be lost, a way back and the action itself.
ModalDialog {
    id: dialog
    defaultButton: confirmAcceptButton
    property string message: ""
    property string confirmText: ""
    signal confirmed()

    width: 520

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 20
        AppText {
            objectName: "confirmMessage"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: dialog.message
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            AppButton {
                objectName: "confirmCancel"
                variant: AppButton.Secondary
                text: Strings.t("common.cancel")
                onClicked: dialog.close()
            }
            AppButton {
                id: confirmAcceptButton
                objectName: "confirmAccept"
                variant: AppButton.Danger
                text: dialog.confirmText
                onClicked: {
                    dialog.close()
                    dialog.confirmed()
                }
            }
        }
    }
}
