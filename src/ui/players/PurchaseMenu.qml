pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The typed purchases of a row: every rebuy and add-on type in its order, with its tag, name,
// price and chips. Rebuy types are off once registration is closed.
RowEditor {
    id: menu
    property string playerId: ""

    ColumnLayout {
        spacing: 2
        Repeater {
            model: PlayersScreen.purchaseTypes
            delegate: AppButton {
                id: line
                required property var modelData
                objectName: "buy_" + modelData.key
                Layout.fillWidth: true
                Layout.minimumWidth: 260
                variant: AppButton.Ghost
                size: AppButton.Small
                enabled: modelData.enabled
                Accessible.name: modelData.name + " " + modelData.priceText
                onClicked: {
                    PlayersScreen.buy(menu.playerId, line.modelData.key)
                    menu.finish()
                }
                contentItem: RowLayout {
                    spacing: 10
                    Rectangle {
                        implicitWidth: 20
                        implicitHeight: 20
                        radius: 4
                        color: line.modelData.isAddon ? Theme.blue15 : Theme.accent15
                        AppText {
                            anchors.centerIn: parent
                            text: line.modelData.isAddon ? "A" : "R"
                            textStyle: AppText.Caption
                            font.weight: Font.Bold
                            color: line.modelData.isAddon ? Theme.blue : Theme.accent
                        }
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: line.modelData.name
                        elide: Text.ElideRight
                    }
                    AppText {
                        text: line.modelData.priceText
                        color: Theme.textMuted
                        textStyle: AppText.Label
                    }
                }
            }
        }
    }
}
