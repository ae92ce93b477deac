pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The tournament's typed rebuys and add-ons, each with its own price and chips.
Card {
    id: card
    objectName: "rebuyTypesCard"
    implicitHeight: content.implicitHeight + 2 * padding

    readonly property RebuyTypesModel types: Backends.rebuyTypes(card)

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 10
        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("rebuyTypes.title")
            AppButton {
                objectName: "addRebuyType"
                variant: AppButton.Secondary
                size: AppButton.Small
                iconName: "plus"
                text: Strings.t("rebuyTypes.addType")
                onClicked: card.types.add()
            }
        }
        AppText {
            objectName: "rebuyTypesHint"
            Layout.fillWidth: true
            visible: card.types.count === 0
            wrapMode: Text.Wrap
            text: card.types.hint
            textStyle: AppText.Label
        }
        RowLayout {
            visible: card.types.count > 0
            Layout.fillWidth: true
            spacing: 10
            AppText { Layout.fillWidth: true; Layout.preferredWidth: 3; text: Strings.t("rebuyTypes.name"); textStyle: AppText.Caption }
            AppText { Layout.fillWidth: true; Layout.preferredWidth: 2; text: Strings.t("rebuyTypes.price"); textStyle: AppText.Caption }
            AppText { Layout.fillWidth: true; Layout.preferredWidth: 2; text: Strings.t("rebuyTypes.chips"); textStyle: AppText.Caption }
            AppText { Layout.preferredWidth: 96; text: Strings.t("ui.typeHeader"); textStyle: AppText.Caption }
            Item { Layout.preferredWidth: 38 }
        }
        Repeater {
            model: card.types
            delegate: RowLayout {
                id: row
                required property int index
                required property string name
                required property string price
                required property string chips
                required property bool isAddon

                objectName: "rebuyTypeRow" + index
                Layout.fillWidth: true
                spacing: 10
                AppTextField {
                    objectName: "typeName"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    text: row.name
                    Accessible.name: Strings.t("rebuyTypes.name")
                    onTextEdited: card.types.setName(row.index, text)
                }
                WholeNumberField {
                    id: priceField
                    objectName: "typePrice"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    shownText: row.price
                    Accessible.name: Strings.t("rebuyTypes.price")
                    onTyped: (typedText) => priceField.refusal = card.types.setPrice(row.index, typedText)
                }
                WholeNumberField {
                    id: chipsField
                    objectName: "typeChips"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    shownText: row.chips
                    Accessible.name: Strings.t("rebuyTypes.chips")
                    onTyped: (typedText) => chipsField.refusal = card.types.setChips(row.index, typedText)
                }
                AppButton {
                    objectName: "typeKind"
                    Layout.preferredWidth: 96
                    variant: AppButton.Secondary
                    size: AppButton.Small
                    text: row.isAddon ? Strings.t("ui.addon") : Strings.t("ui.rebuy")
                    foreground: row.isAddon ? Theme.blue : Theme.accent
                    onClicked: card.types.toggleAddon(row.index)
                }
                AppButton {
                    objectName: "typeDelete"
                    variant: AppButton.Ghost
                    size: AppButton.IconOnly
                    implicitHeight: 38
                    iconName: "x"
                    tooltip: Strings.t("common.delete")
                    onClicked: card.types.remove(row.index)
                }
            }
        }
    }
}
