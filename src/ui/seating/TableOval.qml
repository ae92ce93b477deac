pragma ComponentBehavior: Bound
import QtQuick
import Tablemark

// One table of the room: the felt with its number and how many sit there, and its seats around
// it, numbered clockwise from the top right, with the name of who sits there, the dealer
// button's mark and an amber edge on a player whose move waits. `currentSeat` is the seat the
// keyboard is on (0 for none); a click, Enter or an accessibility press on a seat asks for its
// actions through `seatChosen`.
Item {
    id: oval
    required property var table
    property int currentSeat: 0
    property bool keyboardHere: false
    signal seatChosen(int seat)

    readonly property int seatCount: table.seats
    readonly property bool inPlay: table.inPlay
    // The felt stands upright in the middle; the seats go down its right side from the top and
    // back up its left side, clockwise as the dealer at the top sees them.
    readonly property int rightCount: Math.ceil(seatCount / 2)
    readonly property real feltWidth: Math.min(60, Math.max(42, width * 0.16))
    readonly property real chipWidth: (width - feltWidth - 12) / 2
    readonly property real chipHeight: Math.min(34, (height - 4) / rightCount - 3)

    function seatX(i) {
        return i < rightCount ? oval.width - chipWidth : 0
    }
    function seatY(i) {
        const row = i < rightCount ? i : seatCount - 1 - i
        const rows = rightCount
        const step = (oval.height - chipHeight) / Math.max(1, rows - 1)
        return rows === 1 ? (oval.height - chipHeight) / 2 : row * step
    }

    Rectangle {
        id: felt
        anchors.centerIn: parent
        width: oval.feltWidth
        height: parent.height - 4
        radius: width / 2
        color: oval.inPlay ? "#123524" : Theme.surface
        border.color: oval.table.breaking ? Theme.amber : oval.inPlay ? "#1f5c3d" : Theme.border
        border.width: oval.table.breaking ? 2 : 1

        Column {
            anchors.centerIn: parent
            spacing: 2
            AppText {
                objectName: "tableTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: oval.table.number
                font.pixelSize: 22
                font.weight: Font.Bold
                color: oval.inPlay ? Theme.text : Theme.textFaint
                Accessible.role: Accessible.StaticText
                Accessible.name: oval.table.title
            }
            AppText {
                objectName: "tableName"
                anchors.horizontalCenter: parent.horizontalCenter
                width: felt.width - 6
                visible: oval.table.name.length > 0
                horizontalAlignment: Text.AlignHCenter
                text: oval.table.name
                elide: Text.ElideRight
                font.pixelSize: 10
                color: Theme.textMuted
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: oval.inPlay ? oval.table.countText : Strings.t("seating.broken")
                font.pixelSize: 11
                font.family: Theme.clockFont
                color: oval.table.breaking ? Theme.amber : Theme.textMuted
            }
        }
    }

    Repeater {
        model: oval.seatCount
        delegate: Rectangle {
            id: chip
            required property int index
            readonly property var modelData: oval.table.seatList[index]
            readonly property bool taken: modelData.playerId.length > 0
            readonly property bool focused: oval.keyboardHere && oval.currentSeat === modelData.seat
            objectName: "seat_" + oval.table.number + "_" + modelData.seat
            x: oval.seatX(index)
            y: oval.seatY(index)
            width: oval.chipWidth
            height: oval.chipHeight
            radius: 6
            color: !oval.inPlay ? Theme.transparent
                 : taken ? Theme.surfaceRaised : Theme.transparent
            border.width: focused ? 2 : 1
            border.color: focused ? Theme.accent
                        : modelData.movingOut ? Theme.amber
                        : taken ? Theme.border : Theme.gridLine
            Accessible.role: Accessible.Button
            Accessible.name: Strings.t("seating.seatName").arg(oval.table.number).arg(modelData.seat)
                             + ": " + (taken ? modelData.name : Strings.t("seating.free"))
                             + (modelData.isButton ? " · " + Strings.t("seating.buttonMark") : "")
            Accessible.onPressAction: if (oval.inPlay) oval.seatChosen(chip.modelData.seat)

            Row {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 6
                spacing: 5
                AppText {
                    id: seatNumber
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    horizontalAlignment: Text.AlignRight
                    text: chip.modelData.seat
                    font.pixelSize: Theme.captionSize
                    font.family: Theme.clockFont
                    color: chip.modelData.movingOut ? Theme.amber : Theme.textMuted
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - seatNumber.width - 5
                    // The whole name where it fits, else "Иван П.".
                    text: chip.modelData.playerId.length === 0 ? ""
                        : width >= 120 ? chip.modelData.name : chip.modelData.short
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.labelSize
                    color: Theme.text
                }
            }
            // The dealer button.
            Rectangle {
                visible: chip.modelData.isButton
                // Beside the felt, on the seat's inner edge.
                anchors.verticalCenter: parent.verticalCenter
                x: chip.index < oval.rightCount ? -width / 2 : parent.width - width / 2
                width: 18
                height: 18
                radius: 9
                color: Theme.white
                AppText {
                    anchors.centerIn: parent
                    text: "D"
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    color: Theme.black
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: oval.inPlay
                cursorShape: Qt.PointingHandCursor
                onClicked: oval.seatChosen(chip.modelData.seat)
            }
        }
    }
}
