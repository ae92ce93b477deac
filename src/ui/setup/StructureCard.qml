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
    readonly property StructureEditor structure: StructureEditor {}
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
                iconName: "x"
                text: Strings.t("blindStructure.addRegClose")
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

        // As tall as all the rows, so the page scrolls over them; the list inside is a window
        // that covers only the part of it in the page's sight and shows the rows there.
        Item {
            id: rowsArea
            Layout.fillWidth: true
            Layout.preferredHeight: card.structure.count * card.rowHeight
            visible: card.structure.count > 0

            function follow() {
                let top = 0
                let bottom = height
                if (card.viewport !== null) {
                    const at = mapToItem(card.viewport.contentItem, 0, 0).y
                    top = Math.max(0, Math.min(height, card.viewport.contentY - at))
                    bottom = Math.max(top, Math.min(height, card.viewport.contentY + card.viewport.height - at))
                }
                rows.y = top
                rows.height = bottom - top
                rows.contentY = top
            }
            onHeightChanged: follow()
            onYChanged: follow()
            Component.onCompleted: follow()
            Connections {
                target: card
                function onYChanged() { rowsArea.follow() }
            }
            Connections {
                target: card.viewport
                function onContentYChanged() { rowsArea.follow() }
                function onHeightChanged() { rowsArea.follow() }
            }

            ListView {
                id: rows
                objectName: "levelList"
                width: parent.width
                interactive: false
                // A few rows beyond the edges, so the keyboard can move on from the last row in sight.
                cacheBuffer: 6 * card.rowHeight
                model: card.structure
                delegate: LevelRow {
                    width: rows.width
                    height: card.rowHeight
                    editor: card.structure
                }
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
