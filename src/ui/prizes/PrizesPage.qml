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

    DealDialog {
        id: dealDialog
    }
    ConfirmDialog {
        id: cancelDealConfirm
        objectName: "cancelDealConfirm"
        title: Strings.t("floorActions.cancelDeal")
        message: Strings.t("deal.cancelQuestion")
        confirmText: Strings.t("floorActions.cancelDeal")
        onConfirmed: PrizesScreen.cancelDeal()
    }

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
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 14
                DealCard {
                    Layout.fillWidth: true
                    visible: PrizesScreen.hasDeal
                    onCancelRequested: cancelDealConfirm.open()
                }
                PayoutCard {
                    Layout.fillWidth: true
                    onDealRequested: dealDialog.open()
                }
            }
        }
    }
}
