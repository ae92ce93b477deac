import QtQuick
import QtQuick.Layouts
import Tablemark

// Closing a shift: who and how long, automatic or typed hours, and the pay it records.
ModalDialog {
    id: dialog
    defaultButton: endShiftConfirmButton
    readonly property EndShiftForm form: Backends.endShiftForm(dialog)

    width: 520
    title: Strings.t("staff.endShiftDialog")
    onClosed: form.dismiss()

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 14
        RowLayout {
            spacing: 12
            Avatar {
                initial: dialog.form.initial
                tone: Theme.roleColor(dialog.form.roleKey)
            }
            ColumnLayout {
                spacing: 2
                AppText {
                    text: dialog.form.name
                    font.weight: Font.DemiBold
                }
                AppText {
                    text: dialog.form.headerText
                    textStyle: AppText.Caption
                }
            }
        }
        AppText {
            visible: dialog.form.hourly
            text: Strings.t("staff.hoursWorked")
            textStyle: AppText.Caption
        }
        RowLayout {
            visible: dialog.form.hourly
            spacing: 10
            AppButton {
                objectName: "autoHours"
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                variant: AppButton.Secondary
                text: Strings.t("staff.autoFromTimer") + "\n" + dialog.form.autoHoursText
                foreground: !dialog.form.manual ? Theme.green : Theme.textMuted
                Accessible.checkable: true
                Accessible.checked: !dialog.form.manual
                onClicked: dialog.form.manual = false
            }
            AppButton {
                objectName: "manualHours"
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                variant: AppButton.Secondary
                text: Strings.t("staff.manualInput")
                foreground: dialog.form.manual ? Theme.accent : Theme.textMuted
                Accessible.checkable: true
                Accessible.checked: dialog.form.manual
                onClicked: {
                    dialog.form.manual = true
                    hoursField.forceActiveFocus()
                }
            }
        }
        AppTextField {
            id: hoursField
            objectName: "manualHoursField"
            Layout.fillWidth: true
            visible: dialog.form.hourly && dialog.form.manual
            placeholderText: "0"
            figures: true
            text: dialog.form.hoursText
            Accessible.name: Strings.t("staff.hoursWorked")
            onTextEdited: dialog.form.hoursText = text
            onAccepted: if (dialog.form.confirm()) dialog.close()
        }
        AppText {
            visible: text.length > 0
            text: dialog.form.hoursError
            color: Theme.red
            textStyle: AppText.Caption
        }
        AppText {
            visible: !dialog.form.hourly
            text: dialog.form.dailyText
        }
        RowLayout {
            Layout.fillWidth: true
            AppText {
                Layout.fillWidth: true
                text: Strings.t("staff.calculatedPay")
                textStyle: AppText.Title
            }
            AppText {
                objectName: "payText"
                text: dialog.form.payText
                color: Theme.green
                textStyle: AppText.Heading
                font.family: Theme.clockFont
                Accessible.role: Accessible.StaticText
                Accessible.name: Strings.t("staff.calculatedPay") + " " + text
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            AppButton {
                objectName: "endShiftCancel"
                variant: AppButton.Secondary
                text: Strings.t("common.cancel")
                onClicked: dialog.close()
            }
            AppButton {
                id: endShiftConfirmButton
                objectName: "endShiftConfirm"
                variant: AppButton.Danger
                enabled: dialog.form.canConfirm
                text: Strings.t("staff.endShift")
                onClicked: if (dialog.form.confirm()) dialog.close()
            }
        }
    }
}
