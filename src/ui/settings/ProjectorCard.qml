pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The room's screen: open or close it, and how it sits on the monitor.
Card {
    id: card
    property PreferencesForm form
    objectName: "projectorCard"
    implicitHeight: content.implicitHeight + 2 * padding

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 14
        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("settings.projector")
        }
        AppButton {
            objectName: "projectorButton"
            Layout.fillWidth: true
            variant: card.form.projectorOpen ? AppButton.Danger : AppButton.Primary
            iconName: "device-desktop"
            text: card.form.projectorOpen ? Strings.t("settings.closeProjector")
                                          : Strings.t("settings.openProjector")
            onClicked: card.form.toggleProjector()
        }
        AppText {
            text: Strings.t("settings.projectorMode")
            textStyle: AppText.Label
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: [
                    { "value": ProjectorMode.Fullscreen, "name": "fullscreen", "key": "settings.modeFullscreen", "icon": "maximize" },
                    { "value": ProjectorMode.Half, "name": "half", "key": "settings.modeHalf", "icon": "layout-columns" },
                    { "value": ProjectorMode.Pip, "name": "pip", "key": "settings.modePip", "icon": "picture-in-picture" }
                ]
                delegate: AppButton {
                    required property var modelData
                    objectName: "mode_" + modelData.name
                    Layout.fillWidth: true
                    variant: card.form.projectorMode === modelData.value ? AppButton.Primary
                                                                       : AppButton.Secondary
                    iconName: modelData.icon
                    text: Strings.t(modelData.key)
                    onClicked: card.form.chooseProjectorMode(modelData.value)
                }
            }
        }
    }
}
