pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// Adds a side sale: first the category, then the amount. An amount that is not a number above 0
// is ignored; a click outside closes and forgets the choice.
RowEditor {
    id: editor
    property string playerId: ""
    // The chosen Kinds.SideSaleCategory, or -1 before one is chosen.
    property int category: -1
    readonly property var categories: [
        { "id": Kinds.Drinks, "name": "drinks", "icon": "cup", "key": "players.drinks" },
        { "id": Kinds.Food, "name": "food", "icon": "pizza", "key": "players.food" },
        { "id": Kinds.Hookah, "name": "hookah", "icon": "wind", "key": "players.hookah" }
    ]
    readonly property var chosen: categories.find(c => c.id === category)

    onAboutToShow: category = -1
    onDismissed: category = -1
    function save() {
        if (PlayersScreen.addExtra(playerId, category, amount.text))
            finish()
    }

    ColumnLayout {
        spacing: 6
        Repeater {
            model: editor.category < 0 ? editor.categories : []
            delegate: AppButton {
                id: choice
                required property var modelData
                objectName: "extra_" + modelData.name
                Layout.fillWidth: true
                variant: AppButton.Ghost
                size: AppButton.Small
                iconName: modelData.icon
                text: Strings.t(modelData.key)
                onClicked: {
                    editor.category = choice.modelData.id
                    amount.text = ""
                    amount.forceActiveFocus()
                }
            }
        }
        RowLayout {
            visible: editor.category >= 0
            spacing: 8
            Icon {
                name: editor.chosen ? editor.chosen.icon : "cup"
                color: Theme.pink
                size: 18
            }
            AppText {
                text: editor.chosen ? Strings.t(editor.chosen.key) : ""
            }
            AppTextField {
                id: amount
                objectName: "extraAmount"
                Layout.preferredWidth: 110
                placeholderText: Strings.t("common.amount")
                figures: true
                onAccepted: editor.save()
            }
            AppButton {
                objectName: "extraOk"
                size: AppButton.Small
                text: Strings.t("players.ok")
                onClicked: editor.save()
            }
        }
    }
}
