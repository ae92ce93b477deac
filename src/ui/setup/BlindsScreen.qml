import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The "Tournament" tab: the settings cards above the blind structure; in cash mode only the
// cash settings.
FocusScope {
    id: page
    objectName: "blindsScreen"
    focus: true

    // A click on blank space takes the keyboard from an open number, which stores it.
    Item {
        id: focusSink
        objectName: "blindsFocusSink"
    }

    Flickable {
        id: scroller
        objectName: "blindsScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: scroller.width - 12
            spacing: 14
            TapHandler {
                onTapped: focusSink.forceActiveFocus()
            }
            CashSettingsCard {
                visible: AppFrame.cashMode
                Layout.fillWidth: true
            }
            TournamentSettingsCard {
                visible: !AppFrame.cashMode
                Layout.fillWidth: true
            }
            RebuyTypesCard {
                visible: !AppFrame.cashMode
                Layout.fillWidth: true
            }
            BackgroundCard {
                visible: !AppFrame.cashMode
                Layout.fillWidth: true
            }
            StructureCard {
                viewport: scroller
                visible: !AppFrame.cashMode
                Layout.fillWidth: true
            }
        }
    }
}
