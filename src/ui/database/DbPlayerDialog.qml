import QtQuick
import QtQuick.Layouts
import Tablemark

// The add and edit dialog of a database player: name (required while adding), nickname, phone
// and notes. Closing by any way clears what was typed.
ModalDialog {
    id: dialog
    defaultButton: dbDialogSaveButton
    // Editing keeps the previous name when the name is left blank.
    property bool editing: false
    signal submitted(string name, string nickname, string phone, string notes)

    width: 520
    function openForAdd() {
        editing = false
        clearFields()
        open()
    }
    function openForEdit(name, nickname, phone, notes) {
        editing = true
        nameField.text = name
        nicknameField.text = nickname
        phoneField.text = phone
        notesField.text = notes
        open()
    }
    function clearFields() {
        nameField.text = ""
        nicknameField.text = ""
        phoneField.text = ""
        notesField.text = ""
    }
    function submit() {
        if (canSave)
            submitted(nameField.text, nicknameField.text, phoneField.text, notesField.text)
    }
    readonly property bool canSave: editing || nameField.text.trim().length > 0
    onOpened: nameField.forceActiveFocus()
    onClosed: clearFields()

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 12
        AppText {
            text: Strings.t("database.name") + (dialog.editing ? "" : " *")
            textStyle: AppText.Caption
        }
        AppTextField {
            id: nameField
            objectName: "dbNameField"
            Layout.fillWidth: true
            Accessible.name: Strings.t("database.name")
            onAccepted: dialog.submit()
        }
        LabeledField {
            id: nicknameField
            objectName: "dbNicknameField"
            Layout.fillWidth: true
            label: Strings.t("database.nickname")
        }
        LabeledField {
            id: phoneField
            objectName: "dbPhoneField"
            Layout.fillWidth: true
            label: Strings.t("database.phone")
        }
        LabeledField {
            id: notesField
            objectName: "dbNotesField"
            Layout.fillWidth: true
            label: Strings.t("database.notes")
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 10
            AppButton {
                objectName: "dbDialogCancel"
                variant: AppButton.Secondary
                text: Strings.t("common.cancel")
                onClicked: dialog.close()
            }
            AppButton {
                id: dbDialogSaveButton
                objectName: "dbDialogSave"
                enabled: dialog.canSave
                text: Strings.t("common.save")
                onClicked: dialog.submit()
            }
        }
    }
}
