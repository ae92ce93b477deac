import QtQuick
import QtQuick.Layouts
import Tablemark

// Spoken announcements: on or off, volume, and what is announced.
Card {
    id: card
    property PreferencesForm form
    objectName: "voiceCard"
    implicitHeight: content.implicitHeight + 2 * padding

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 14
        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("settings.voice")
            AppSwitch {
                objectName: "voiceEnabled"
                width: 200
                text: Strings.t("settings.voiceEnabled")
                checked: card.form.voiceEnabled
                onToggled: card.form.setVoiceEnabled(checked)
            }
        }
        ColumnLayout {
            visible: card.form.voiceEnabled
            Layout.fillWidth: true
            spacing: 14
            VolumeRow {
                objectName: "voiceVolume"
                Layout.fillWidth: true
                value: card.form.voiceVolume
                valueText: card.form.voiceVolumeText
                onMoved: (value) => card.form.setVoiceVolume(value)
            }
            Flow {
                Layout.fillWidth: true
                spacing: 24
                AppCheckBox {
                    objectName: "announceLevels"
                    text: Strings.t("settings.announceLevels")
                    checked: card.form.announceLevels
                    onToggled: card.form.toggleAnnounceLevels()
                }
                AppCheckBox {
                    objectName: "announceBreaks"
                    text: Strings.t("settings.announceBreaks")
                    checked: card.form.announceBreaks
                    onToggled: card.form.toggleAnnounceBreaks()
                }
                AppCheckBox {
                    objectName: "announceSeating"
                    text: Strings.t("settings.announceSeating")
                    checked: card.form.announceSeating
                    onToggled: card.form.toggleAnnounceSeating()
                }
            }
        }
    }
}
