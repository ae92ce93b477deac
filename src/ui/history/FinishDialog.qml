pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// Finishing the tournament: its summary, the places still to give, the staff on shift, and the
// confirmation that records the game in the history, the player database and the staff log.
ModalDialog {
    id: dialog
    defaultButton: finishConfirmButton
    objectName: "finishDialog"
    readonly property FinishForm form: Backends.finishForm(dialog)

    width: 640
    title: Strings.t("history.finishDialogTitle")
    onAboutToShow: form.begin()
    onClosed: form.dismiss()

    Connections {
        target: dialog.form
        function onFinished() { dialog.close() }
    }

    Flickable {
        id: scroller
        x: 24
        y: 20
        width: dialog.width - 48
        // The error and the buttons stay below the list, in sight at any window height.
        implicitHeight: Math.min(column.implicitHeight,
                                 (dialog.parent ? dialog.parent.height : 900) - 196 - footer.implicitHeight)
        height: implicitHeight
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: 14

            // The summary.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: summary.implicitHeight + 28
                radius: Theme.radiusSmall
                color: Theme.surface
                border.color: Theme.border
                ColumnLayout {
                    id: summary
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 6
                    AppText {
                        text: Strings.t("history.finishDialogSummary")
                        textStyle: AppText.SmallCaps
                        font.weight: Font.DemiBold
                    }
                    Repeater {
                        model: [
                            { label: Strings.t("history.players"), value: dialog.form.playersText, name: "finishPlayers" },
                            { label: Strings.t("history.pool"), value: dialog.form.poolText, name: "finishPool" },
                            { label: Strings.t("history.duration"), value: dialog.form.durationText, name: "finishDuration" },
                            { label: Strings.t("history.totalRebuys"), value: dialog.form.rebuysText, name: "finishRebuys" },
                            { label: Strings.t("history.totalAddons"), value: dialog.form.addonsText, name: "finishAddons" }
                        ]
                        delegate: RowLayout {
                            id: line
                            required property var modelData
                            Layout.fillWidth: true
                            AppText {
                                Layout.fillWidth: true
                                text: line.modelData.label
                                color: Theme.textMuted
                            }
                            AppText {
                                objectName: line.modelData.name
                                text: line.modelData.value
                                font.family: Theme.clockFont
                                font.weight: Font.DemiBold
                                Accessible.role: Accessible.StaticText
                                Accessible.name: line.modelData.label + " " + text
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: dialog.form.dealText.length > 0
                        AppText {
                            Layout.fillWidth: true
                            text: Strings.t("deal.made")
                            color: Theme.textMuted
                        }
                        AppText {
                            objectName: "finishDeal"
                            text: dialog.form.dealText
                            color: Theme.gold
                            font.weight: Font.DemiBold
                            Accessible.role: Accessible.StaticText
                            Accessible.name: Strings.t("deal.made") + " " + text
                        }
                    }
                }
            }

            RowLayout {
                objectName: "prizesWarning"
                Layout.fillWidth: true
                visible: dialog.form.prizesNotFinalized
                spacing: 8
                Icon {
                    name: "alert-triangle"
                    color: Theme.amber
                    size: 18
                }
                AppText {
                    Layout.fillWidth: true
                    text: Strings.t("history.warningPrizesNotFinalized")
                    color: Theme.amber
                    wrapMode: Text.Wrap
                }
            }

            AppText {
                visible: dialog.form.hasActiveRows
                text: Strings.t("history.assignPlaces")
                textStyle: AppText.Title
            }
            RowLayout {
                objectName: "placeClash"
                Layout.fillWidth: true
                visible: dialog.form.hasClash
                spacing: 8
                Icon {
                    name: "alert-triangle"
                    color: Theme.red
                    size: 18
                }
                AppText {
                    Layout.fillWidth: true
                    text: Strings.t("history.placeClash")
                    color: Theme.red
                    wrapMode: Text.Wrap
                }
            }
            AppText {
                objectName: "placesToGive"
                Layout.fillWidth: true
                visible: placeRows.count > 0 && !dialog.form.placeButtons
                text: Strings.t("history.placesToGive").arg(dialog.form.placeRangeText)
                color: Theme.textMuted
                wrapMode: Text.Wrap
            }
            // One row per player to place; only the rows in sight are made, so a big field
            // opens at once.
            ListView {
                id: placeRows
                objectName: "placeRows"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 360)
                visible: count > 0
                clip: true
                // Scrolls only when the rows are more than the list shows.
                interactive: contentHeight > height + 2
                boundsBehavior: Flickable.StopAtBounds
                spacing: 8
                model: dialog.form.rows
                ScrollBar.vertical: ScrollBar {
                    policy: placeRows.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }
                delegate: RowLayout {
                    id: placeRow
                    required property string playerId
                    required property string name
                    required property bool clash
                    required property int place
                    required property var places
                    // Few places: a button for each; many: a number field.
                    readonly property bool hasButtons: dialog.form.placeButtons
                    width: placeRows.width - 14
                    spacing: 10
                    ElidedText {
                        objectName: "finishPlayerName"
                        Layout.preferredWidth: 170
                        text: placeRow.name
                        color: placeRow.clash ? Theme.red : Theme.text
                        font.weight: Font.DemiBold
                    }
                    Flow {
                        Layout.fillWidth: true
                        visible: placeRow.hasButtons
                        spacing: 6
                        Repeater {
                            model: placeRow.places
                            delegate: PlaceButton {
                                required property var modelData
                                objectName: "place_" + placeRow.name + "_" + modelData.place
                                place: modelData.place
                                playerName: placeRow.name
                                state_: modelData.state
                                onClicked: dialog.form.toggle(placeRow.playerId, modelData.place)
                            }
                        }
                    }
                    AppTextField {
                        id: placeField
                        objectName: "placeField_" + placeRow.name
                        visible: !placeRow.hasButtons
                        Layout.preferredWidth: 96
                        figures: true
                        placeholderText: Strings.t("history.finishPosition")
                        Accessible.name: placeRow.name + ": " + Strings.t("history.finishPosition")
                        validator: IntValidator { bottom: 0; top: 99999 }
                        text: placeRow.place > 0 ? String(placeRow.place) : ""
                        onEditingFinished: {
                            dialog.form.choose(placeRow.playerId, text.length > 0 ? Number(text) : 0)
                            text = Qt.binding(() => placeRow.place > 0 ? String(placeRow.place) : "")
                        }
                    }
                    Item { Layout.fillWidth: true; visible: !placeRow.hasButtons; implicitHeight: 1 }
                }
            }

            // The staff on shift, closed with the game.
            Rectangle {
                objectName: "finishStaff"
                Layout.fillWidth: true
                visible: dialog.form.staffLines.length > 0
                implicitHeight: staffColumn.implicitHeight + 28
                radius: Theme.radiusSmall
                color: Theme.surface
                border.color: Theme.border
                ColumnLayout {
                    id: staffColumn
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 8
                    AppText {
                        text: Strings.t("staff.staffOnGame")
                        textStyle: AppText.SmallCaps
                        font.weight: Font.DemiBold
                    }
                    Repeater {
                        model: dialog.form.staffLines
                        delegate: RowLayout {
                            id: staffLine
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: 10
                            ElidedText {
                                Layout.maximumWidth: 220
                                text: staffLine.modelData.name
                                font.weight: Font.DemiBold
                            }
                            Badge {
                                text: staffLine.modelData.roleLabel
                                tone: Theme.roleColor(staffLine.modelData.roleKey)
                            }
                            AppText {
                                Layout.fillWidth: true
                                text: staffLine.modelData.elapsed
                                color: Theme.textMuted
                                font.family: Theme.clockFont
                            }
                            AppText {
                                text: staffLine.modelData.pay
                                color: Theme.green
                                font.family: Theme.clockFont
                            }
                        }
                    }
                    AppText {
                        objectName: "finishTotalPay"
                        Layout.alignment: Qt.AlignRight
                        text: Strings.t("history.totalPay").arg(dialog.form.totalPayText)
                        font.weight: Font.DemiBold
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
            AppText {
                Layout.fillWidth: true
                visible: dialog.form.staffLines.length > 0
                text: Strings.t("ui.autoCloseShiftsOnFinish")
                textStyle: AppText.Caption
                font.italic: true
                wrapMode: Text.Wrap
            }
        }
    }

    ColumnLayout {
        id: footer
        x: 24
        y: scroller.y + scroller.height + 14
        width: dialog.width - 48
        spacing: 14
        AppText {
            objectName: "finishError"
            Layout.fillWidth: true
            visible: text.length > 0
            text: dialog.form.errorText
            color: Theme.red
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            AppButton {
                objectName: "finishCancel"
                variant: AppButton.Secondary
                text: Strings.t("common.cancel")
                onClicked: dialog.close()
            }
            AppButton {
                id: finishConfirmButton
                objectName: "finishConfirm"
                enabled: dialog.form.canConfirm
                text: dialog.form.busy ? Strings.t("history.saving")
                                       : Strings.t("history.finishAndSave")
                onClicked: dialog.form.confirm()
            }
        }
    }
}
