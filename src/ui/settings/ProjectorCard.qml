pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The room's screen: open or close it, how it sits on the monitor, the language the room reads
// and hears, and the floor's one-line message.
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
        AppText {
            text: Strings.t("settings.roomLanguage")
            textStyle: AppText.Label
        }
        SelectField {
            objectName: "roomLanguageSelect"
            Layout.fillWidth: true
            label: Strings.t("settings.roomLanguage")
            showLabel: false
            model: card.form.roomLanguages
            textRole: "text"
            valueRole: "value"
            // In the order of the form's list: uk, ru, en.
            currentIndex: card.form.roomLanguage === "ru" ? 1 : card.form.roomLanguage === "en" ? 2 : 0
            onActivated: (index) => card.form.setRoomLanguage(index === 1 ? "ru" : index === 2 ? "en" : "uk")
        }
        AppText {
            text: Strings.t("settings.roomMessage")
            textStyle: AppText.Label
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppTextField {
                id: messageField
                objectName: "roomMessageField"
                Layout.fillWidth: true
                text: card.form.roomMessage
                placeholderText: Strings.t("settings.roomMessageHint")
                Accessible.name: Strings.t("settings.roomMessage")
                maximumLength: 200
                // Enter puts the line on the projector.
                Keys.onReturnPressed: card.form.setRoomMessage(text)
                Keys.onEnterPressed: card.form.setRoomMessage(text)
                Connections {
                    target: card.form
                    function onChanged() {
                        if (!messageField.activeFocus && messageField.text !== card.form.roomMessage)
                            messageField.text = card.form.roomMessage
                    }
                }
            }
            AppButton {
                objectName: "showRoomMessage"
                variant: AppButton.Primary
                text: Strings.t("settings.showMessage")
                enabled: messageField.text.trim().length > 0 && messageField.text.trim() !== card.form.roomMessage
                onClicked: card.form.setRoomMessage(messageField.text)
            }
            AppButton {
                objectName: "clearRoomMessage"
                variant: AppButton.Secondary
                text: Strings.t("settings.clearMessage")
                enabled: card.form.roomMessage.length > 0
                onClicked: {
                    card.form.setRoomMessage("")
                    messageField.text = ""
                }
            }
        }
        // The palette's "message to the room": the field takes the keyboard.
        Timer {
            id: askedLater
            interval: 0
            onTriggered: {
                if (Keyboard.take("roomMessage")) {
                    messageField.forceActiveFocus()
                    messageField.selectAll()
                }
            }
        }
        Component.onCompleted: askedLater.start()
        Connections {
            target: Keyboard
            function onAsked() { askedLater.start() }
        }
    }
}
