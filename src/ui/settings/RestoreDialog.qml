pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The backups with their dates and figures; restoring one asks first.
ModalDialog {
    id: dialog
    objectName: "restoreDialog"
    property DataPanel panel
    title: Strings.t("settings.restoreBackup")
    width: 620

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 12
        ListView {
            id: list
            objectName: "backupList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 420)
            clip: true
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            model: dialog.panel ? dialog.panel.backups : []
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                width: ListView.view.width
                height: 64
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.border
                ColumnLayout {
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.right: restoreButton.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        Layout.fillWidth: true
                        text: row.modelData.when
                        font.bold: true
                    }
                    AppText {
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        textStyle: AppText.Caption
                        color: Theme.textMuted
                        text: row.modelData.figures
                    }
                }
                AppButton {
                    id: restoreButton
                    objectName: "restore_" + row.index
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    variant: AppButton.Secondary
                    size: AppButton.Small
                    text: Strings.t("settings.restore")
                    Accessible.name: Strings.t("settings.restore") + ": " + row.modelData.when
                    enabled: !dialog.panel.busy
                    onClicked: {
                        confirm.backupName = row.modelData.name
                        confirm.message = dialog.panel.restoreQuestion(row.modelData.name)
                        confirm.open()
                    }
                }
            }
        }
    }

    ConfirmDialog {
        id: confirm
        objectName: "restoreConfirm"
        property string backupName: ""
        title: Strings.t("settings.restoreBackup")
        confirmText: Strings.t("settings.restore")
        onConfirmed: {
            dialog.close()
            dialog.panel.restore(backupName)
        }
    }
}
