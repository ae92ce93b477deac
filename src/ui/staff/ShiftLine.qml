import QtQuick
import QtQuick.Layouts
import Tablemark

// One shift in a member's log: start, tournament, state, length and pay; open ones tinted green.
Rectangle {
    id: line
    property var shift: ({})
    signal endRequested()

    implicitHeight: 56
    radius: 6
    color: line.shift.open ? Theme.green15 : Theme.transparent
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 14
        ColumnLayout {
            spacing: 0
            AppText {
                text: line.shift.dateText
                font.family: Theme.clockFont
            }
            AppText {
                text: line.shift.timeText
                textStyle: AppText.Caption
                font.family: Theme.clockFont
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            AppText {
                Layout.fillWidth: true
                visible: line.shift.tournamentName.length > 0
                text: line.shift.tournamentName
                elide: Text.ElideRight
            }
            AppText {
                Layout.fillWidth: true
                visible: line.shift.statusText.length > 0
                text: line.shift.statusText
                textStyle: AppText.Caption
                color: line.shift.open ? Theme.green : Theme.textMuted
            }
        }
        AppText {
            text: line.shift.durationText
            color: line.shift.open ? Theme.green : Theme.textMuted
            font.family: Theme.clockFont
        }
        AppText {
            visible: line.shift.earningsText.length > 0
            text: line.shift.earningsText
            color: Theme.green
            font.family: Theme.clockFont
            font.weight: Font.DemiBold
        }
        AppButton {
            visible: line.shift.open
            variant: AppButton.Danger
            size: AppButton.Small
            text: Strings.t("staff.endShift")
            onClicked: line.endRequested()
        }
    }
}
