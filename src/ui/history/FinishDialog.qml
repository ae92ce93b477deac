pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// Finishing the tournament: its summary, the places still to give, the staff on shift, and the
// confirmation that records the game in the history, the player database and the staff log.
ModalDialog {
    id: dialog
    objectName: "finishDialog"
    readonly property FinishForm form: FinishForm {}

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
        implicitHeight: Math.min(column.implicitHeight, (dialog.parent ? dialog.parent.height : 900) - 180)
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
            Repeater {
                model: dialog.form.rows
                delegate: RowLayout {
                    id: placeRow
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 10
                    AppText {
                        Layout.preferredWidth: 170
                        text: placeRow.modelData.name
                        elide: Text.ElideRight
                        color: placeRow.modelData.clash ? Theme.red : Theme.text
                        font.weight: Font.DemiBold
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 6
                        Repeater {
                            model: placeRow.modelData.places
                            delegate: PlaceButton {
                                required property var modelData
                                objectName: "place_" + placeRow.modelData.name + "_" + modelData.place
                                place: modelData.place
                                playerName: placeRow.modelData.name
                                state_: modelData.state
                                onClicked: dialog.form.toggle(placeRow.modelData.playerId, modelData.place)
                            }
                        }
                    }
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
                            AppText {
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
                        text: "Итого ЗП: " + dialog.form.totalPayText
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
                    objectName: "finishConfirm"
                    enabled: dialog.form.canConfirm
                    text: dialog.form.busy ? Strings.t("history.saving")
                                           : Strings.t("history.finishAndSave")
                    onClicked: dialog.form.confirm()
                }
            }
        }
    }
}
