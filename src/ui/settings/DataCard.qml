pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// Where the club's files live, the latest backup of the records and restoring one.
Card {
    id: card
    objectName: "dataCard"
    readonly property DataPanel panel: Backends.dataPanel(card)
    implicitHeight: content.implicitHeight + 2 * padding

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 12
        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("settings.data")
        }
        AppText {
            text: Strings.t("settings.dataFolder")
            textStyle: AppText.Label
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppText {
                objectName: "dataFolderPath"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                text: card.panel.folder
            }
            AppButton {
                objectName: "openDataFolder"
                variant: AppButton.Secondary
                iconName: "folder-open"
                text: Strings.t("settings.openDataFolder")
                enabled: card.panel.folder !== ""
                onClicked: card.panel.openFolder()
            }
        }
        AppText {
            objectName: "latestBackup"
            Layout.fillWidth: true
            text: card.panel.latestText
        }
        AppText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textStyle: AppText.Caption
            color: Theme.textMuted
            text: Strings.t("settings.backupsHint")
        }
        AppButton {
            objectName: "restoreBackupButton"
            Layout.fillWidth: true
            variant: AppButton.Secondary
            iconName: "restore"
            text: Strings.t("settings.restoreBackup")
            enabled: card.panel.backups.length > 0 && !card.panel.busy
            onClicked: {
                card.panel.refresh()
                restoreDialog.open()
            }
        }
    }

    RestoreDialog {
        id: restoreDialog
        panel: card.panel
    }
}
