pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The blind structure: add buttons, the template panel, the column heads and one row per level,
// break or marker, in the order the clock plays them.
Card {
    id: card
    objectName: "structureCard"
    // The structure editor's backend.
    readonly property StructureEditor structure: Backends.structureEditor(card)
    // The page's scroller the card stands in: only the rows in its sight are made. Without one
    // every row is made.
    property Flickable viewport: null
    // Every row is as tall, so the page knows the list's height without making its rows.
    readonly property int rowHeight: 48
    implicitHeight: content.implicitHeight + 2 * padding

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 12

        CardHeader {
            Layout.fillWidth: true
            title: Strings.t("blindStructure.title")
            AppButton {
                objectName: "addLevel"
                size: AppButton.Small
                iconName: "plus"
                text: Strings.t("blindStructure.addLevel")
                onClicked: card.structure.addLevel()
            }
            AppButton {
                objectName: "addBreak"
                variant: AppButton.Secondary
                size: AppButton.Small
                iconName: "plus"
                text: Strings.t("blindStructure.addBreak")
                onClicked: card.structure.addBreak()
            }
            AppButton {
                objectName: "addRegClose"
                variant: AppButton.Secondary
                size: AppButton.Small
                iconName: "plus"
                text: Strings.t("blindStructure.addRegClose")
                tooltip: Strings.t("blindStructure.addRegCloseHint")
                onClicked: card.structure.addRegistrationClose()
            }
        }

        TemplatePanel {
            Layout.fillWidth: true
        }

        // Column heads, as wide as the row's cells.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 6
            Layout.rightMargin: 4
            spacing: 8
            visible: card.structure.count > 0
            Item { Layout.preferredWidth: 30; implicitHeight: 1 }
            AppText { Layout.preferredWidth: 36; text: "#"; textStyle: AppText.Caption }
            AppText { Layout.fillWidth: true; Layout.preferredWidth: 1; text: Strings.t("blindStructure.sb"); textStyle: AppText.Caption }
            AppText { Layout.fillWidth: true; Layout.preferredWidth: 1; text: Strings.t("blindStructure.bb"); textStyle: AppText.Caption }
            AppText { Layout.fillWidth: true; Layout.preferredWidth: 1; text: Strings.t("timer.ante"); textStyle: AppText.Caption }
            AppText { Layout.preferredWidth: 110; text: Strings.t("blindStructure.minutes"); textStyle: AppText.Caption }
            Item { Layout.preferredWidth: 36; implicitHeight: 1 }
        }

        SightList {
            id: rows
            listName: "levelList"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            visible: card.structure.count > 0
            viewport: card.viewport
            rowHeight: card.rowHeight
            model: card.structure
            delegate: LevelRow {
                width: rows.width
                height: card.rowHeight
                editor: card.structure
            }
        }

        // No rows: how to begin.
        Column {
            objectName: "emptyStructure"
            visible: card.structure.count === 0
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            spacing: 6
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Strings.t("timer.noLevels")
                textStyle: AppText.Title
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Strings.t("blindStructure.addLevel") + " / " + Strings.t("blindStructure.addBreak")
                textStyle: AppText.Label
            }
        }
    }
}
