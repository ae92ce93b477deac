pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The journal tab: the evening's actions newest first, in words, with undo and redo, and a way
// to put a player back in from the line that knocked them out.
FocusScope {
    id: page
    objectName: "journalScreen"
    focus: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 14

        Card {
            Layout.fillWidth: true
            implicitHeight: 76
            padding: 18
            RowLayout {
                anchors.fill: parent
                spacing: 12
                Icon {
                    name: "list-details"
                    color: Theme.accent
                    size: 26
                }
                AppText {
                    Layout.fillWidth: true
                    text: Strings.t("journal.title")
                    textStyle: AppText.Heading
                }
                AppButton {
                    objectName: "journalUndo"
                    variant: AppButton.Secondary
                    iconName: "arrow-back-up"
                    text: Strings.t("journal.undo")
                    tooltip: Journal.undoText
                    enabled: Journal.canUndo
                    onClicked: Journal.undo()
                }
                AppButton {
                    objectName: "journalRedo"
                    variant: AppButton.Secondary
                    iconName: "arrow-forward-up"
                    text: Strings.t("journal.redo")
                    tooltip: Journal.redoText
                    enabled: Journal.canRedo
                    onClicked: Journal.redo()
                }
            }
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 8

            AppText {
                objectName: "journalEmpty"
                anchors.centerIn: parent
                visible: lines.count === 0
                text: Strings.t("journal.empty")
                textStyle: AppText.Caption
            }

            ListView {
                id: lines
                objectName: "journalList"
                anchors.fill: parent
                clip: true
                model: Journal
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: lines.contentHeight > lines.height ? ScrollBar.AlwaysOn
                                                               : ScrollBar.AlwaysOff
                }
                delegate: Rectangle {
                    id: line
                    required property int index
                    required property string time
                    required property string words
                    required property bool undone
                    required property bool closesRange
                    required property bool canReinstate
                    objectName: "journalLine_" + index
                    width: ListView.view.width - 12
                    height: 44
                    color: index % 2 === 0 ? Theme.transparent : Theme.background
                    radius: Theme.radiusSmall
                    Accessible.role: Accessible.ListItem
                    Accessible.name: time + " " + words

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 8
                        spacing: 14
                        AppText {
                            text: line.time
                            font.family: Theme.clockFont
                            color: Theme.textMuted
                        }
                        AppText {
                            objectName: "journalWords"
                            Layout.fillWidth: true
                            text: line.words
                            elide: Text.ElideRight
                            font.strikeout: line.undone
                            color: line.undone ? Theme.textFaint : Theme.text
                        }
                        Badge {
                            visible: line.undone
                            text: Strings.t("journal.undoneMark")
                        }
                        Badge {
                            visible: line.closesRange
                            text: Strings.t("journal.rangeClosed")
                            tone: Theme.amber
                            iconName: "lock"
                        }
                        AppButton {
                            objectName: "journalReinstate"
                            visible: line.canReinstate
                            size: AppButton.Small
                            variant: AppButton.Ghost
                            iconName: "restore"
                            text: Strings.t("floorActions.reinstate")
                            onClicked: Journal.reinstate(line.index)
                        }
                    }
                }
            }
        }
    }
}
