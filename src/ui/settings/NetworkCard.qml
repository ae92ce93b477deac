pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The room on the club's network: on or off, the port, and while it serves the page's addresses
// and how many displays watch it.
Card {
    id: card
    property PreferencesForm form
    objectName: "networkCard"
    implicitHeight: content.implicitHeight + 2 * padding

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 12
        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("settings.network")
            AppSwitch {
                objectName: "serverEnabled"
                width: 260
                text: Strings.t("settings.serverOn")
                checked: card.form.serverEnabled
                onToggled: card.form.setServerEnabled(checked)
            }
        }
        AppText {
            Layout.fillWidth: true
            text: Strings.t("settings.serverHint")
            textStyle: AppText.Caption
            wrapMode: Text.WordWrap
        }
        RowLayout {
            spacing: 10
            AppText {
                text: Strings.t("settings.serverPort")
                textStyle: AppText.Label
            }
            AppTextField {
                id: portField
                objectName: "serverPort"
                Layout.preferredWidth: 110
                figures: true
                text: String(card.form.serverPort)
                Accessible.name: Strings.t("settings.serverPort")
                validator: IntValidator { bottom: 1; top: 65535 }
                property string refusal: ""
                // A port is taken when typed out: Enter or leaving the field; a field left empty
                // shows the port in use again.
                onEditingFinished: refusal = card.form.setServerPort(text)
                onActiveFocusChanged: {
                    if (!activeFocus && !acceptableInput)
                        text = String(card.form.serverPort)
                }
            }
            AppText {
                visible: portField.refusal.length > 0
                text: portField.refusal
                color: Theme.red
                textStyle: AppText.Caption
            }
        }
        AppText {
            visible: card.form.serverEnabled && !card.form.serving
            text: Strings.t("settings.serverStarting")
            textStyle: AppText.Caption
        }
        AppText {
            visible: card.form.serving
            text: Strings.t("settings.serverAddresses")
            textStyle: AppText.Label
        }
        // Each address as a link and as a QR code a phone's camera opens.
        Flow {
            Layout.fillWidth: true
            spacing: 16
            Repeater {
                model: card.form.serving ? card.form.serverAddresses : []
                delegate: Column {
                    id: address
                    required property string modelData
                    spacing: 6
                    Image {
                        objectName: "serverQr"
                        width: 132
                        height: 132
                        sourceSize.width: 132
                        sourceSize.height: 132
                        smooth: false
                        source: "image://roomqr/" + encodeURIComponent(address.modelData)
                        Accessible.role: Accessible.Graphic
                        Accessible.name: address.modelData
                    }
                    AppButton {
                        variant: AppButton.Ghost
                        iconName: "device-desktop"
                        text: address.modelData
                        onClicked: Qt.openUrlExternally(address.modelData)
                    }
                }
            }
        }
        AppText {
            objectName: "serverDisplays"
            visible: card.form.serving
            text: card.form.serverDisplays
            textStyle: AppText.Caption
        }
    }
}
