import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Tablemark

// The picture behind the projector's clock: chosen from a file, kept by the host.
Card {
    id: card
    objectName: "backgroundCard"
    implicitHeight: content.implicitHeight + 2 * padding

    readonly property BackgroundPicker picker: Backends.backgroundPicker(card)

    FileDialog {
        id: chooser
        objectName: "backgroundChooser"
        title: Strings.t("settings.chooseBg")
        fileMode: FileDialog.OpenFile
        currentFolder: card.picker.picturesFolder
        nameFilters: [Strings.t("setup.imageFiles") + " (*.jpg *.jpeg *.png *.webp)"]
        onAccepted: card.picker.choose(selectedFile)
    }

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 12
        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("settings.projectorBg")
        }
        RowLayout {
            spacing: 10
            AppButton {
                objectName: "chooseBackground"
                variant: AppButton.Secondary
                iconName: "photo"
                enabled: !card.picker.busy
                text: card.picker.hasImage ? Strings.t("common.replace") : Strings.t("settings.chooseBg")
                onClicked: {
                    card.picker.clearError()
                    chooser.open()
                }
            }
            AppButton {
                objectName: "deleteBackground"
                visible: card.picker.hasImage
                variant: AppButton.Danger
                enabled: !card.picker.busy
                text: Strings.t("common.delete")
                onClicked: card.picker.remove()
            }
        }
        AppText {
            objectName: "backgroundError"
            Layout.fillWidth: true
            visible: card.picker.error.length > 0
            wrapMode: Text.Wrap
            text: card.picker.error
            color: Theme.red
            textStyle: AppText.Label
        }
        // The picture cropped to the card's width and darkened a little.
        Rectangle {
            visible: card.picker.hasImage
            Layout.fillWidth: true
            Layout.preferredHeight: 96
            radius: Theme.radiusSmall
            color: Theme.background
            clip: true
            Image {
                objectName: "backgroundPreview"
                anchors.fill: parent
                source: card.picker.hasImage ? card.picker.image : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                sourceSize.height: 192
                Accessible.role: Accessible.Graphic
                Accessible.name: Strings.t("setup.preview")
            }
            Rectangle {
                anchors.fill: parent
                color: Theme.backdrop
                opacity: 0.35
            }
        }
        AppText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: Strings.t("setup.backgroundKept")
            textStyle: AppText.Caption
        }
    }
}
