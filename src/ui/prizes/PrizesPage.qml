import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The prizes tab: how the pool is made up, and the payouts the operator adjusts and finalises.
FocusScope {
    id: page
    objectName: "prizesScreen"
    focus: true
    Component.onCompleted: PrizesScreen.showing()

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        // Side by side when there is room, so the payouts and their button stay in view.
        GridLayout {
            id: column
            width: scroller.width
            columns: width >= 960 ? 2 : 1
            columnSpacing: 14
            rowSpacing: 14
            PoolCard {
                Layout.fillWidth: column.columns === 1
                Layout.preferredWidth: Math.round((column.width - column.columnSpacing) * 0.42)
                Layout.alignment: Qt.AlignTop
            }
            PayoutCard {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
            }
        }
    }
}
