pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The add and edit dialog of a staff member: name, role, phone, payment type, rate and notes.
ModalDialog {
    id: dialog
    defaultButton: staffDialogSaveButton
    readonly property StaffForm form: Backends.staffForm(dialog)

    width: 560
    title: form.memberId.length > 0 ? Strings.t("staff.editStaff") : Strings.t("staff.addStaff")
    function openForAdd() {
        form.reset()
        open()
    }
    function openForEdit(memberId) {
        form.loadMember(memberId)
        open()
    }
    function submit() {
        if (form.submit())
            close()
    }
    onOpened: nameField.forceActiveFocus()
    onClosed: form.reset()

    // A role button, in the role's colours while chosen.
    component RoleChoice: AppButton {
        id: roleButton
        required property string roleKey
        readonly property bool chosen: dialog.form.roleKey === roleKey
        readonly property color tone: Theme.roleColor(roleKey)
        objectName: "role_" + roleKey
        variant: AppButton.Secondary
        foreground: chosen ? tone : Theme.textMuted
        background: Rectangle {
            radius: Theme.radiusSmall
            color: roleButton.chosen ? Qt.rgba(roleButton.tone.r, roleButton.tone.g, roleButton.tone.b, 0.15)
                                     : Theme.surface
            border.color: roleButton.chosen ? roleButton.tone : Theme.border
        }
        Accessible.checkable: true
        Accessible.checked: chosen
        onClicked: dialog.form.roleKey = roleKey
    }
    // A payment type button, in the accent colour while chosen.
    component PaymentChoice: AppButton {
        required property string paymentKey
        readonly property bool chosen: dialog.form.paymentKey === paymentKey
        objectName: "payment_" + paymentKey
        variant: chosen ? AppButton.Primary : AppButton.Secondary
        Accessible.checkable: true
        Accessible.checked: chosen
        onClicked: dialog.form.paymentKey = paymentKey
    }

    ColumnLayout {
        id: formColumn
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 12
        AppText {
            text: Strings.t("staff.name") + (dialog.form.memberId.length > 0 ? "" : " *")
            textStyle: AppText.Caption
        }
        AppTextField {
            id: nameField
            objectName: "staffNameField"
            Layout.fillWidth: true
            text: dialog.form.name
            Accessible.name: Strings.t("staff.name")
            onTextChanged: dialog.form.name = text
            onAccepted: dialog.submit()
        }
        AppText {
            text: Strings.t("staff.role")
            textStyle: AppText.Caption
        }
        RowLayout {
            spacing: 8
            RoleChoice {
                roleKey: "manager"
                text: Strings.t("staff.manager")
            }
            RoleChoice {
                roleKey: "admin"
                text: Strings.t("staff.admin")
            }
            RoleChoice {
                roleKey: "dealer"
                text: Strings.t("staff.dealer")
            }
        }
        LabeledField {
            objectName: "staffPhoneField"
            Layout.fillWidth: true
            label: Strings.t("staff.phone")
            text: dialog.form.phone
            onEdited: (value) => dialog.form.phone = value
        }
        AppText {
            text: Strings.t("staff.paymentType")
            textStyle: AppText.Caption
        }
        RowLayout {
            spacing: 8
            PaymentChoice {
                paymentKey: "hourly"
                text: Strings.t("staff.hourly")
            }
            PaymentChoice {
                paymentKey: "daily"
                text: Strings.t("staff.daily")
            }
        }
        LabeledField {
            objectName: "staffRateField"
            Layout.fillWidth: true
            label: dialog.form.rateLabel
            text: dialog.form.rateText
            placeholderText: "0"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            onEdited: (value) => dialog.form.rateText = value
        }
        AppText {
            objectName: "staffRateError"
            visible: text.length > 0
            text: dialog.form.rateError
            color: Theme.red
            textStyle: AppText.Caption
        }
        LabeledField {
            objectName: "staffNotesField"
            Layout.fillWidth: true
            label: Strings.t("staff.notes")
            text: dialog.form.notes
            onEdited: (value) => dialog.form.notes = value
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 10
            AppButton {
                objectName: "staffDialogCancel"
                variant: AppButton.Secondary
                text: Strings.t("common.cancel")
                onClicked: dialog.close()
            }
            AppButton {
                id: staffDialogSaveButton
                objectName: "staffDialogSave"
                enabled: dialog.form.canSave
                text: Strings.t("common.save")
                onClicked: dialog.submit()
            }
        }
    }
}
