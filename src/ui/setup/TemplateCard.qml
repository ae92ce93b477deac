import QtQuick
import QtQuick.Layouts
import Tablemark

// One saved template: its name, size, blinds and buy-in. A click loads it (after asking); the
// two small buttons update or delete it at once.
Rectangle {
    id: card
    // {templateId, name, summary, blindRange, buyIn}
    property var info
    signal loadRequested()
    signal updateRequested()
    signal deleteRequested()

    objectName: "templateCard"
    width: 206
    radius: Theme.radiusSmall
    color: area.containsMouse ? Theme.surfaceRaised : Theme.background
    border.color: area.containsMouse ? Theme.accent : Theme.border
    Accessible.role: Accessible.Button
    Accessible.name: Strings.t("setup.templateCard").arg(card.info.name)
    Accessible.onPressAction: card.loadRequested()
    activeFocusOnTab: true
    Keys.onReturnPressed: card.loadRequested()
    Keys.onEnterPressed: card.loadRequested()
    Keys.onSpacePressed: card.loadRequested()
    FocusRing {
        shown: card.activeFocus
        cornerRadius: card.radius
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.loadRequested()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 3
        ElidedText {
            objectName: "templateName"
            Layout.fillWidth: true
            text: card.info.name
            font.weight: Font.DemiBold
        }
        AppText {
            objectName: "templateSummary"
            Layout.fillWidth: true
            text: card.info.summary
            textStyle: AppText.Label
            elide: Text.ElideRight
        }
        AppText {
            Layout.fillWidth: true
            text: card.info.blindRange
            textStyle: AppText.Caption
            font.family: Theme.clockFont
            elide: Text.ElideRight
        }
        AppText {
            objectName: "templateBuyIn"
            visible: card.info.buyIn.length > 0
            Layout.fillWidth: true
            text: card.info.buyIn
            textStyle: AppText.Caption
            elide: Text.ElideRight
        }
        Item { Layout.fillHeight: true }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
        spacing: 2
        AppButton {
            objectName: "updateTemplate"
            variant: AppButton.Ghost
            size: AppButton.IconOnly
            implicitHeight: 28
            implicitWidth: 28
            iconName: "device-floppy"
            tooltip: Strings.t("blindStructure.updateTemplate")
            onClicked: card.updateRequested()
        }
        AppButton {
            objectName: "deleteTemplate"
            variant: AppButton.Ghost
            size: AppButton.IconOnly
            implicitHeight: 28
            implicitWidth: 28
            iconName: "x"
            tooltip: Strings.t("common.delete")
            onClicked: card.deleteRequested()
        }
    }
}
