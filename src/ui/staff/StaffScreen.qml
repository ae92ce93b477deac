pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The staff tab: managers, administrators and dealers with their rates, the shifts open now,
// starting and ending shifts, and one member's detail with their shift log.
FocusScope {
    id: page
    objectName: "staffScreen"
    focus: true
    property string detailId: ""
    readonly property StaffScreenModel list: Backends.staffScreen(page)

    function endShift(shiftId) {
        endDialog.form.begin(shiftId)
        endDialog.open()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 14
        visible: page.detailId.length === 0

        Card {
            Layout.fillWidth: true
            implicitHeight: 76
            padding: 18
            RowLayout {
                anchors.fill: parent
                spacing: 14
                Icon {
                    name: "users-group"
                    color: Theme.accent
                    size: 26
                }
                AppText {
                    Layout.fillWidth: true
                    text: Strings.t("staff.title")
                    textStyle: AppText.Heading
                }
                Badge {
                    objectName: "onShiftBadge"
                    visible: page.list.openShifts.length > 0
                    text: page.list.onShiftText
                    tone: Theme.green
                    iconName: "clock"
                }
                AppButton {
                    objectName: "addStaff"
                    text: Strings.t("staff.addStaff")
                    iconName: "plus"
                    onClicked: staffDialog.openForAdd()
                }
            }
        }

        SearchField {
            objectName: "staffSearch"
            Layout.fillWidth: true
            placeholderText: Strings.t("staff.search")
            onTextChanged: page.list.searchText = text
        }

        Card {
            objectName: "openShiftsCard"
            Layout.fillWidth: true
            visible: page.list.openShifts.length > 0
            implicitHeight: openColumn.implicitHeight + 2 * padding
            padding: 16
            border.color: Theme.green
            ColumnLayout {
                id: openColumn
                width: parent.width
                spacing: 8
                RowLayout {
                    spacing: 8
                    Rectangle {
                        implicitWidth: 10
                        implicitHeight: 10
                        radius: 5
                        color: Theme.green
                    }
                    AppText {
                        text: Strings.t("staff.activeShifts")
                        textStyle: AppText.SmallCaps
                        color: Theme.green
                    }
                }
                Repeater {
                    model: page.list.openShifts
                    delegate: RowLayout {
                        id: openLine
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 12
                        Avatar {
                            initial: openLine.modelData.initial
                            tone: Theme.roleColor(openLine.modelData.roleKey)
                            ringed: true
                            diameter: 34
                        }
                        AppText {
                            text: openLine.modelData.name
                            font.weight: Font.DemiBold
                        }
                        Badge {
                            text: openLine.modelData.roleLabel
                            tone: Theme.roleColor(openLine.modelData.roleKey)
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: openLine.modelData.elapsedText
                            color: Theme.green
                            font.family: Theme.clockFont
                        }
                        AppButton {
                            objectName: "endOpenShift"
                            variant: AppButton.Danger
                            size: AppButton.Small
                            text: Strings.t("staff.endShift")
                            Accessible.name: Strings.t("staff.endShift") + " " + openLine.modelData.name
                            onClicked: page.endShift(openLine.modelData.shiftId)
                        }
                    }
                }
            }
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 8

            Column {
                anchors.centerIn: parent
                spacing: 8
                visible: !page.list.hasMembers
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "users-group"
                    color: Theme.textFaint
                    size: 48
                }
                AppText {
                    objectName: "staffEmpty"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Strings.t("staff.noStaff")
                    textStyle: AppText.Title
                    color: Theme.textMuted
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Strings.t("staff.noStaffHint")
                    textStyle: AppText.Caption
                }
            }

            ListView {
                id: members
                objectName: "staffList"
                anchors.fill: parent
                clip: true
                spacing: 4
                model: page.list
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: StaffMemberRow {
                    width: members.width - 12
                    onOpened: (memberId) => page.detailId = memberId
                    onStartRequested: (memberId) => page.list.startShift(memberId)
                    onEndRequested: (shiftId) => page.endShift(shiftId)
                    onRemoveRequested: (memberId) => {
                        deleteDialog.memberId = memberId
                        deleteDialog.open()
                    }
                }
            }
        }
    }

    // Only an open detail exists, with its own dialogs.
    Loader {
        id: detailLoader
        anchors.fill: parent
        source: page.detailId.length > 0 ? "StaffMemberDetailView.qml" : ""
        onLoaded: {
            const view = item as StaffMemberDetailView
            view.memberId = Qt.binding(() => page.detailId)
            view.back.connect(() => page.detailId = "")
            view.endRequested.connect((shiftId) => page.endShift(shiftId))
        }
    }

    StaffDialog {
        id: staffDialog
        objectName: "staffDialog"
    }

    EndShiftDialog {
        id: endDialog
        objectName: "endShiftDialog"
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteStaffDialog"
        property string memberId: ""
        title: Strings.t("staff.deleteStaff")
        message: Strings.t("staff.deleteConfirm")
        confirmText: Strings.t("common.delete")
        onConfirmed: page.list.removeMember(memberId)
    }
}
