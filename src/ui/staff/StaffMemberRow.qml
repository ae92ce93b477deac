import QtQuick
import QtQuick.Layouts
import Tablemark

// A staff member in the list: initial in the role's colour, name, rate and totals, and the
// shift button (start, or end while on shift).
Rectangle {
    id: row
    required property string memberId
    required property string name
    required property string initial
    required property string roleKey
    required property bool onShift
    required property string openShiftId
    required property string elapsedText
    required property string detailText
    required property string earnedText
    // The first member of a role shows the role's caption above the row.
    required property bool groupStart
    required property string groupTitle
    signal opened(string memberId)
    signal startRequested(string memberId)
    signal endRequested(string shiftId)
    signal removeRequested(string memberId)

    objectName: "staffMemberRow"
    // The arrows walk the list; the name is the row's stop for the keyboard, and Delete asks
    // to remove the member.
    readonly property bool listRow: true
    function takeKeyboard(column) {
        staffName.forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onUpPressed: Keyboard.stepRow(row, -1)
    Keys.onDownPressed: Keyboard.stepRow(row, 1)
    Keys.onDeletePressed: row.removeRequested(row.memberId)
    implicitHeight: (groupStart ? heading.height : 0) + 62
    radius: Theme.radiusSmall
    color: Theme.transparent

    RowLayout {
        id: heading
        visible: row.groupStart
        width: parent.width
        height: 40
        spacing: 10
        readonly property color tone: Theme.roleColor(row.roleKey)
        AppText {
            Layout.leftMargin: 8
            text: row.groupTitle
            textStyle: AppText.SmallCaps
            color: heading.tone
            font.weight: Font.DemiBold
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: heading.tone
            opacity: 0.5
        }
    }

    Rectangle {
        anchors.fill: content
        radius: Theme.radiusSmall
        color: hover.hovered ? Theme.surfaceRaised : Theme.transparent
    }
    HoverHandler { id: hover }

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 62
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: 12
        Avatar {
            initial: row.initial
            tone: Theme.roleColor(row.roleKey)
            ringed: row.onShift
            TapHandler { onTapped: row.opened(row.memberId) }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AppText {
                    id: staffName
                    objectName: "staffName"
                    text: row.name
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.Button
                    Accessible.name: row.name
                    Accessible.onPressAction: row.opened(row.memberId)
                    activeFocusOnTab: true
                    Keys.onReturnPressed: row.opened(row.memberId)
                    Keys.onEnterPressed: row.opened(row.memberId)
                    Keys.onSpacePressed: row.opened(row.memberId)
                    FocusRing {
                        shown: parent.activeFocus
                    }
                    TapHandler { onTapped: row.opened(row.memberId) }
                }
                Rectangle {
                    visible: row.onShift
                    implicitWidth: 8
                    implicitHeight: 8
                    radius: 4
                    color: Theme.green
                }
                AppText {
                    visible: row.onShift
                    text: row.elapsedText
                    color: Theme.green
                    textStyle: AppText.Label
                    font.family: Theme.clockFont
                }
                Item { Layout.fillWidth: true }
            }
            Row {
                Layout.fillWidth: true
                AppText {
                    text: row.detailText
                    textStyle: AppText.Caption
                }
                AppText {
                    visible: row.earnedText.length > 0
                    text: " · " + row.earnedText
                    textStyle: AppText.Caption
                    color: Theme.green
                }
            }
        }
        AppButton {
            objectName: row.onShift ? "endShift" : "startShift"
            variant: row.onShift ? AppButton.Danger : AppButton.Secondary
            size: AppButton.Small
            text: row.onShift ? Strings.t("staff.endShift") : Strings.t("staff.startShift")
            Accessible.name: text + " " + row.name
            onClicked: row.onShift ? row.endRequested(row.openShiftId) : row.startRequested(row.memberId)
        }
        AppButton {
            objectName: "removeStaff"
            opacity: hover.hovered ? 1 : 0
            variant: AppButton.Ghost
            size: AppButton.Small
            iconName: "x"
            tooltip: Strings.t("staff.deleteStaff")
            Accessible.name: Strings.t("staff.deleteStaff") + " " + row.name
            onClicked: row.removeRequested(row.memberId)
        }
    }
}
