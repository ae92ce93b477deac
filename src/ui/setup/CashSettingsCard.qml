import QtQuick
import QtQuick.Layouts
import Tablemark

// The cash game's blinds, buy-in, rake and break cycle: all the tab shows in cash mode.
Card {
    id: card
    objectName: "cashSettingsCard"
    implicitHeight: content.implicitHeight + 2 * padding

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 14
        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("cash.settings")
        }
        SettingsFieldGrid {
            Layout.fillWidth: true
            form: SettingsFormModel.Cash
        }
    }
}
