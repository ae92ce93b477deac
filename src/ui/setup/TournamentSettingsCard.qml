import QtQuick
import QtQuick.Layouts
import Tablemark

// The tournament's money and chip figures.
Card {
    id: card
    objectName: "tournamentSettingsCard"
    implicitHeight: content.implicitHeight + 2 * padding

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 14
        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("settings.tournamentSettings")
        }
        SettingsFieldGrid {
            Layout.fillWidth: true
            form: SettingsFormModel.Tournament
        }
    }
}
