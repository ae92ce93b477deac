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

    padding: 0
    focus: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    height: Math.min(220, flick.contentHeight)

    background: Rectangle {
        color: Theme.surfaceRaised
        radius: Theme.radiusSmall
        border.color: Theme.border
    }
    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentHeight: contentItem.childrenRect.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        ColumnLayout {
            width: parent.width
            spacing: 0
            RowLayout {
                Layout.margins: 10
                spacing: 8
                Icon {
                    name: "database"
                    size: 14
                }
                AppText {
                    text: Strings.t("database.selectFromDb") + " · " + list.results.length
                    textStyle: AppText.Caption
                }
            }
            Repeater {
                model: list.results
                delegate: AppButton {
                    id: line
                    required property var modelData
                    Layout.fillWidth: true
                    variant: AppButton.Ghost
                    Accessible.name: modelData.name
                    onClicked: list.picked(modelData.name, modelData.id)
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
}
