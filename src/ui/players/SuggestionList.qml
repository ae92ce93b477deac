pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The club's players matching the name being typed, under the name field. Escape and a click
// outside the field and the list close it.
Popup {
    id: list
    property var results: []
    signal picked(string name, string dbPlayerId)

    // A pick registers the player, which relays out the registration row and empties the list:
    // that happens after the pressed line's own click has finished, never under it.
    function pick(name, dbPlayerId) {
        pickLater.name = name
        pickLater.dbPlayerId = dbPlayerId
        pickLater.start()
    }
    Timer {
        id: pickLater
        property string name
        property string dbPlayerId
        interval: 0
        onTriggered: list.picked(name, dbPlayerId)
    }

    padding: 0
    focus: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    implicitHeight: Math.min(220, header.implicitHeight + lines.contentHeight)

    background: Rectangle {
        color: Theme.surfaceRaised
        radius: Theme.radiusSmall
        border.color: Theme.border
    }
    Item {
        anchors.fill: parent
        RowLayout {
            id: header
            x: 10
            y: 10
            width: parent.width - 20
            implicitHeight: 36
            spacing: 8
            Icon {
                name: "database"
                size: 14
            }
            AppText {
                Layout.fillWidth: true
                text: Strings.t("database.selectFromDb") + " · " + list.results.length
                textStyle: AppText.Caption
            }
        }
        ListView {
            id: lines
            y: header.y + header.implicitHeight
            width: parent.width
            height: parent.height - y
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            model: list.results
            delegate: AppButton {
                id: line
                required property var modelData
                objectName: "suggestion_" + modelData.name
                width: ListView.view.width
                variant: AppButton.Ghost
                Accessible.name: modelData.name
                onClicked: list.pick(modelData.name, modelData.id)
                contentItem: RowLayout {
                    spacing: 10
                    Rectangle {
                        implicitWidth: 26
                        implicitHeight: 26
                        radius: 13
                        color: Theme.accent15
                        AppText {
                            anchors.centerIn: parent
                            text: line.modelData.initial
                            color: Theme.accent
                            font.weight: Font.Bold
                        }
                    }
                    AppText {
                        text: line.modelData.name
                        elide: Text.ElideRight
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: line.modelData.nickname
                        color: Theme.textMuted
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
