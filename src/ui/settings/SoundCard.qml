pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Tablemark

// Sound alerts: on or off, volume, which alerts sound, and the level-change sound.
Card {
    id: card
    property PreferencesForm form
    objectName: "soundCard"
    implicitHeight: content.implicitHeight + 2 * padding

    FileDialog {
        id: chooser
        objectName: "soundChooser"
        title: Strings.t("settings.uploadSound")
        fileMode: FileDialog.OpenFile
        currentFolder: card.form.musicFolder
        nameFilters: [Strings.t("settings.sound") + " (*.wav *.mp3 *.ogg *.oga *.flac *.opus *.aiff *.aif)"]
        onAccepted: card.form.uploadSound(selectedFile)
    }

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 14
        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("settings.sound")
            AppSwitch {
                objectName: "soundEnabled"
                width: 200
                text: Strings.t("settings.soundEnabled")
                checked: card.form.soundEnabled
                onToggled: card.form.setSoundEnabled(checked)
            }
        }
        ColumnLayout {
            visible: card.form.soundEnabled
            Layout.fillWidth: true
            spacing: 14
            VolumeRow {
                objectName: "soundVolume"
                Layout.fillWidth: true
                value: card.form.soundVolume
                valueText: card.form.soundVolumeText
                onMoved: (value) => card.form.setSoundVolume(value)
            }
            Flow {
                Layout.fillWidth: true
                spacing: 24
                AppCheckBox {
                    objectName: "levelChangeSound"
                    text: Strings.t("settings.levelChange")
                    checked: card.form.levelChangeSound
                    onToggled: card.form.toggleLevelChangeSound()
                }
                AppCheckBox {
                    objectName: "warning60"
                    text: Strings.t("settings.warning60")
                    checked: card.form.warning60
                    onToggled: card.form.toggleWarning60()
                }
                AppCheckBox {
                    objectName: "warning30"
                    text: Strings.t("settings.warning30")
                    checked: card.form.warning30
                    onToggled: card.form.toggleWarning30()
                }
            }
            ColumnLayout {
                visible: card.form.levelChangeSound
                Layout.fillWidth: true
                spacing: 8
                AppText {
                    text: Strings.t("settings.soundPreset")
                    textStyle: AppText.Label
                }
                GridLayout {
                    Layout.fillWidth: true
                    columns: 3
                    columnSpacing: 8
                    rowSpacing: 8
                    Repeater {
                        model: card.form.presets
                        delegate: AppButton {
                            required property var modelData
                            objectName: "preset_" + modelData.name
                            Layout.fillWidth: true
                            variant: card.form.preset === modelData.value ? AppButton.Primary
                                                                          : AppButton.Secondary
                            iconName: modelData.value === "custom" ? "music" : "volume"
                            text: modelData.text
                            onClicked: card.form.choosePreset(modelData.value)
                        }
                    }
                }
                RowLayout {
                    visible: card.form.preset === Kinds.Custom
                    spacing: 10
                    AppButton {
                        objectName: "uploadSound"
                        variant: AppButton.Secondary
                        size: AppButton.Small
                        iconName: "upload"
                        enabled: !card.form.uploading
                        text: Strings.t("settings.uploadSound")
                        onClicked: chooser.open()
                    }
                    AppButton {
                        objectName: "previewSound"
                        visible: card.form.customLoaded
                        variant: AppButton.Ghost
                        size: AppButton.Small
                        iconName: "player-play"
                        text: Strings.t("settings.preview")
                        onClicked: card.form.previewCustom()
                    }
                    Badge {
                        objectName: "soundLoaded"
                        visible: card.form.customLoaded
                        text: Strings.t("settings.soundLoaded")
                        tone: Theme.green
                    }
                }
            }
        }
    }
}
