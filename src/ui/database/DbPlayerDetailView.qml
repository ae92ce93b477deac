pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// One database player: their fields, six figures, the rating with its manual correction, and
// their games newest first.
Item {
    id: view
    property string playerId
    signal back()
    readonly property DbPlayerDetail detail: Backends.dbPlayerDetail(view)
    Binding {
        target: view.detail
        property: "playerId"
        value: view.playerId
    }

    // A player deleted elsewhere takes the view back to the list.
    Connections {
        target: view.detail
        function onChanged() {
            if (!view.detail.exists)
                view.back()
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: scroller.width - 12
            spacing: 14

            AppButton {
                objectName: "dbBack"
                variant: AppButton.Ghost
                iconName: "arrow-left"
                text: Strings.t("database.title")
                onClicked: view.back()
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: headerRow.implicitHeight + 2 * padding
                RowLayout {
                    id: headerRow
                    width: parent.width
                    spacing: 18
                    Avatar {
                        Layout.alignment: Qt.AlignTop
                        initial: view.detail.initial
                        diameter: 72
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        AppText {
                            objectName: "dbDetailName"
                            Layout.fillWidth: true
                            text: view.detail.name
                            textStyle: AppText.Heading
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Badge {
                            visible: view.detail.nickname.length > 0
                            text: view.detail.nickname
                        }
                        RowLayout {
                            visible: view.detail.phone.length > 0
                            spacing: 6
                            Icon {
                                name: "phone"
                                color: Theme.textMuted
                                size: 16
                            }
                            AppText {
                                text: view.detail.phone
                                color: Theme.textMuted
                            }
                        }
                        AppText {
                            Layout.fillWidth: true
                            visible: view.detail.notes.length > 0
                            text: view.detail.notes
                            font.italic: true
                            color: Theme.textMuted
                            wrapMode: Text.Wrap
                        }
                    }
                    AppButton {
                        Layout.alignment: Qt.AlignTop
                        objectName: "dbEdit"
                        variant: AppButton.Ghost
                        size: AppButton.IconOnly
                        iconName: "pencil"
                        tooltip: Strings.t("database.editPlayer")
                        onClicked: editDialog.openForEdit(view.detail.name, view.detail.nickname,
                                                          view.detail.phone, view.detail.notes)
                    }
                    AppButton {
                        Layout.alignment: Qt.AlignTop
                        objectName: "dbDelete"
                        variant: AppButton.Ghost
                        size: AppButton.IconOnly
                        iconName: "trash"
                        foreground: Theme.red
                        tooltip: Strings.t("common.delete")
                        onClicked: deleteDialog.open()
                    }
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 3
                columnSpacing: 10
                rowSpacing: 10
                StatTile {
                    Layout.fillWidth: true
                    value: view.detail.gamesText
                    label: Strings.t("database.totalGames")
                }
                StatTile {
                    Layout.fillWidth: true
                    value: view.detail.winningsText
                    label: Strings.t("database.totalWinnings")
                    tone: Theme.green
                }
                StatTile {
                    Layout.fillWidth: true
                    value: view.detail.spentText
                    label: Strings.t("database.totalSpent")
                    tone: Theme.textMuted
                }
                StatTile {
                    objectName: "dbNetTile"
                    Layout.fillWidth: true
                    value: view.detail.netText
                    label: Strings.t("database.netResult")
                    tone: Theme.toneColor(view.detail.netTone)
                }
                StatTile {
                    objectName: "dbBestTile"
                    Layout.fillWidth: true
                    value: view.detail.bestPlaceText
                    label: Strings.t("database.bestPlace")
                    iconName: "trophy"
                }
                StatTile {
                    objectName: "dbAverageTile"
                    Layout.fillWidth: true
                    value: view.detail.averagePlaceText
                    label: Strings.t("database.avgPlace")
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: ratingColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: ratingColumn
                    width: parent.width
                    spacing: 12
                    RowLayout {
                        spacing: 16
                        Rectangle {
                            implicitWidth: 64
                            implicitHeight: 64
                            radius: Theme.radiusSmall
                            color: Theme.gold15
                            border.color: Theme.gold
                            AppText {
                                objectName: "dbRating"
                                anchors.centerIn: parent
                                text: view.detail.rating
                                color: Theme.gold
                                textStyle: AppText.Title
                                font.family: Theme.clockFont
                                Accessible.role: Accessible.StaticText
                                Accessible.name: Strings.t("database.rating") + " " + text
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            AppText {
                                text: Strings.t("database.rating")
                                textStyle: AppText.Title
                            }
                            Row {
                                AppText {
                                    text: view.detail.pointsText
                                    textStyle: AppText.Caption
                                }
                                AppText {
                                    text: view.detail.adjustmentText
                                    textStyle: AppText.Caption
                                    color: Theme.toneColor(view.detail.adjustmentTone)
                                }
                            }
                        }
                        AppButton {
                            objectName: "dbAdjustToggle"
                            variant: AppButton.Ghost
                            size: AppButton.IconOnly
                            iconName: "pencil"
                            tooltip: Strings.t("database.adjustRating")
                            onClicked: {
                                adjustPanel.visible = !adjustPanel.visible
                                if (adjustPanel.visible) {
                                    adjustField.text = view.detail.adjustment
                                    adjustField.forceActiveFocus()
                                }
                            }
                        }
                    }
                    RowLayout {
                        id: adjustPanel
                        visible: false
                        spacing: 10
                        function apply() {
                            view.detail.adjust(adjustField.text)
                            visible = false
                        }
                        AppText {
                            text: Strings.t("database.adjustRatingSigned")
                            textStyle: AppText.Caption
                        }
                        AppTextField {
                            id: adjustField
                            objectName: "dbAdjustField"
                            Layout.preferredWidth: 120
                            figures: true
                            Accessible.name: Strings.t("database.adjustRating")
                            onAccepted: adjustPanel.apply()
                        }
                        AppButton {
                            objectName: "dbAdjustOk"
                            text: "OK"
                            onClicked: adjustPanel.apply()
                        }
                    }
                }
            }

            // The cash nights, with the hours at the tables and what they won or lost.
            Card {
                objectName: "dbCashCard"
                Layout.fillWidth: true
                visible: view.detail.cashSummary.length > 0
                implicitHeight: cashColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: cashColumn
                    width: parent.width
                    spacing: 6
                    CardHeader {
                        Layout.fillWidth: true
                        title: Strings.t("database.cashGames")
                        AppText {
                            objectName: "dbCashSummary"
                            text: view.detail.cashSummary
                            textStyle: AppText.Caption
                            Accessible.role: Accessible.StaticText
                            Accessible.name: Strings.t("database.cashGames") + " " + text
                        }
                    }
                    Repeater {
                        model: view.detail.cashVisits
                        delegate: RowLayout {
                            id: visit
                            required property var modelData
                            Layout.fillWidth: true
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.text + " " + modelData.resultText
                            AppText {
                                Layout.fillWidth: true
                                text: visit.modelData.text
                                color: Theme.textMuted
                                elide: Text.ElideRight
                            }
                            AppText {
                                text: visit.modelData.resultText
                                color: Theme.toneColor(visit.modelData.resultTone)
                                font.family: Theme.clockFont
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: gamesColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: gamesColumn
                    width: parent.width
                    spacing: 6
                    CardHeader {
                        Layout.fillWidth: true
                        title: Strings.t("database.gameHistory")
                        AppText {
                            text: view.detail.recordsText
                            textStyle: AppText.Caption
                        }
                    }
                    AppText {
                        visible: view.detail.games.length === 0
                        Layout.topMargin: 8
                        text: Strings.t("database.noHistory")
                        color: Theme.textMuted
                    }
                    Repeater {
                        model: view.detail.games
                        delegate: GameLine {
                            required property var modelData
                            Layout.fillWidth: true
                            game: modelData
                        }
                    }
                }
            }

        }
    }

    DbPlayerDialog {
        id: editDialog
        objectName: "editDbPlayerDialog"
        title: Strings.t("database.editPlayer")
        onSubmitted: (name, nickname, phone, notes) => {
            view.detail.save(name, nickname, phone, notes)
            editDialog.close()
        }
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteDbPlayerDetailDialog"
        title: Strings.t("database.deletePlayer")
        message: Strings.t("database.deleteConfirm")
        confirmText: Strings.t("common.delete")
        onConfirmed: view.detail.remove()
    }
}
