pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The room on the club's network: on or off, the port, and while it serves the page's addresses
// and how many displays watch it; the phones paired as remotes, pairing one more and revoking.
Card {
    id: card
    property PreferencesForm form
    readonly property RemotesPanel remotes: Backends.remotesPanel(card)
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

        // Pairing a phone: a code for two minutes and the address it opens.
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            AppText {
                Layout.fillWidth: true
                text: Strings.t("settings.remotes")
                textStyle: AppText.Label
            }
            AppButton {
                objectName: "pairPhone"
                visible: !card.remotes.pairing
                enabled: card.form.serving
                iconName: "phone"
                text: Strings.t("settings.pairPhone")
                onClicked: card.remotes.beginPairing()
            }
        }
        RowLayout {
            visible: card.remotes.pairing
            Layout.fillWidth: true
            spacing: 16
            Image {
                visible: card.remotes.remoteAddress.length > 0
                width: 132
                height: 132
                sourceSize.width: 132
                sourceSize.height: 132
                smooth: false
                source: visible ? "image://roomqr/" + encodeURIComponent(card.remotes.remoteAddress) : ""
                Accessible.role: Accessible.Graphic
                Accessible.name: card.remotes.remoteAddress
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                AppText {
                    objectName: "pairingCode"
                    text: card.remotes.code
                    font.family: Theme.clockFont
                    font.pixelSize: 40
                    font.bold: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                AppText {
                    text: card.remotes.remoteAddress
                    textStyle: AppText.Label
                }
                AppText {
                    Layout.fillWidth: true
                    text: Strings.t("settings.pairingHint")
                    textStyle: AppText.Caption
                    wrapMode: Text.WordWrap
                }
                RowLayout {
                    spacing: 12
                    AppText {
                        objectName: "pairingLeft"
                        text: Strings.t("settings.pairingLeft").arg(card.remotes.codeLeft)
                        textStyle: AppText.Caption
                    }
                    AppButton {
                        objectName: "pairingCancel"
                        variant: AppButton.Ghost
                        text: Strings.t("settings.pairingCancel")
                        onClicked: card.remotes.cancelPairing()
                    }
                }
            }
        }
        AppText {
            visible: card.remotes.remotes.length === 0
            text: Strings.t("settings.noRemotes")
            textStyle: AppText.Caption
        }
        Repeater {
            model: card.remotes.remotes
            delegate: RowLayout {
                id: remote
                required property var modelData
                Layout.fillWidth: true
                spacing: 12
                Icon {
                    name: "phone"
                    color: remote.modelData.online ? Theme.accent : Theme.textMuted
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    ElidedText {
                        Layout.fillWidth: true
                        text: remote.modelData.name
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    AppText {
                        text: remote.modelData.seen
                        textStyle: AppText.Caption
                        color: remote.modelData.online ? Theme.accent : Theme.textMuted
                    }
                }
                AppButton {
                    objectName: "revokeRemote"
                    variant: AppButton.Secondary
                    text: Strings.t("settings.revoke")
                    Accessible.name: Strings.t("settings.revoke") + " " + remote.modelData.name
                    onClicked: {
                        revokeConfirm.remoteId = remote.modelData.id
                        revokeConfirm.open()
                    }
                }
            }
        }
    }

    ConfirmDialog {
        id: revokeConfirm
        objectName: "revokeConfirm"
        property string remoteId: ""
        title: Strings.t("settings.revokeTitle")
        message: card.remotes.revokeQuestion(remoteId)
        confirmText: Strings.t("settings.revoke")
        onConfirmed: card.remotes.revoke(remoteId)
    }
}
