pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// One staff member: their fields, four figures and the shift log, latest start first.
Item {
    id: view
    property string memberId
    signal back()
    signal endRequested(string shiftId)
    readonly property StaffMemberDetail detail: Backends.staffMemberDetail(view)
    Binding {
        target: view.detail
        property: "memberId"
        value: view.memberId
    }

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
                objectName: "staffBack"
                variant: AppButton.Ghost
                iconName: "arrow-left"
                text: Strings.t("staff.title")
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
                        tone: Theme.roleColor(view.detail.roleKey)
                        diameter: 72
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        AppText {
                            objectName: "staffDetailName"
                            Layout.fillWidth: true
                            text: view.detail.name
                            textStyle: AppText.Heading
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Badge {
                            text: view.detail.roleLabel
                            tone: Theme.roleColor(view.detail.roleKey)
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
                            text: view.detail.rateText
                            font.family: Theme.clockFont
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
                        objectName: "staffEdit"
                        variant: AppButton.Ghost
                        size: AppButton.IconOnly
                        iconName: "pencil"
                        tooltip: Strings.t("staff.editStaff")
                        onClicked: editDialog.openForEdit(view.detail.memberId)
                    }
                    AppButton {
                        Layout.alignment: Qt.AlignTop
                        objectName: "staffDelete"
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
                columns: 4
                columnSpacing: 10
                StatTile {
                    Layout.fillWidth: true
                    value: view.detail.shiftsText
                    label: Strings.t("staff.totalShifts")
                }
                StatTile {
                    Layout.fillWidth: true
                    value: view.detail.hoursText
                    label: Strings.t("staff.totalHours")
                }
                StatTile {
                    objectName: "staffEarnedTile"
                    Layout.fillWidth: true
                    value: view.detail.earnedText
                    label: Strings.t("staff.totalEarned")
                    tone: Theme.green
                }
                StatTile {
                    Layout.fillWidth: true
                    value: view.detail.lastShiftText
                    label: Strings.t("staff.lastShift")
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: logColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: logColumn
                    width: parent.width
                    spacing: 4
                    CardHeader {
                        Layout.fillWidth: true
                        title: Strings.t("staff.shiftHistory")
                        AppText {
                            text: view.detail.recordsText
                            textStyle: AppText.Caption
                        }
                    }
                    AppText {
                        visible: view.detail.shifts.length === 0
                        Layout.topMargin: 8
                        text: Strings.t("staff.noShifts")
                        color: Theme.textMuted
                    }
                    Repeater {
                        model: view.detail.shifts
                        delegate: ShiftLine {
                            required property var modelData
                            Layout.fillWidth: true
                            shift: modelData
                            onEndRequested: view.endRequested(modelData.shiftId)
                        }
                    }
                }
            }
        }
    }

    StaffDialog {
        id: editDialog
        objectName: "editStaffDialog"
    }

    ConfirmDialog {
        id: deleteDialog
        title: Strings.t("staff.deleteStaff")
        message: Strings.t("staff.deleteConfirm")
        confirmText: Strings.t("common.delete")
        onConfirmed: view.detail.remove()
    }
}
