pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// One ended cash night: its drawer, its tables with their rake, every sitting with its time and
// result, and the notes. The notes are saved when the field loses focus, on Back, on delete and
// when the view goes away.
Item {
    id: view
    property string sessionId
    signal back()
    property bool askingDelete: false
    readonly property CashNightDetail detail: Backends.cashNightDetail(view)
    Binding {
        target: view.detail
        property: "sessionId"
        value: view.sessionId
    }

    function saveNotes() {
        if (view.detail.exists)
            view.detail.saveNotes(notesArea.text)
    }
    function goBack() {
        saveNotes()
        back()
    }

    Component.onCompleted: notesArea.text = view.detail.notes
    onSessionIdChanged: notesArea.text = view.detail.notes
    Component.onDestruction: saveNotes()

    Connections {
        target: view.detail
        function onChanged() {
            if (!view.detail.exists)
                view.back()
        }
    }

    Flickable {
        id: scroller
        objectName: "cashNightScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: scroller.width - 12
            spacing: 14

            RowLayout {
                Layout.fillWidth: true
                AppButton {
                    objectName: "historyBack"
                    variant: AppButton.Ghost
                    iconName: "chevron-left"
                    text: Strings.t("history.back")
                    onClicked: view.goBack()
                }
                Item { Layout.fillWidth: true }
                AppButton {
                    objectName: "exportExcel"
                    variant: AppButton.Secondary
                    iconName: "download"
                    enabled: !view.detail.exporting
                    text: Strings.t("history.exportExcel")
                    onClicked: {
                        view.saveNotes()
                        exportChooser.open()
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: headerColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: headerColumn
                    width: parent.width
                    spacing: 6
                    AppText {
                        objectName: "cashNightTitle"
                        Layout.fillWidth: true
                        text: view.detail.title
                        textStyle: AppText.Heading
                        elide: Text.ElideRight
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    AppText {
                        text: view.detail.dateText + " · " + view.detail.playersText
                        color: Theme.textMuted
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 14
                Card {
                    objectName: "cashNightDrawer"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    implicitHeight: drawerColumn.implicitHeight + 2 * padding
                    ColumnLayout {
                        id: drawerColumn
                        width: parent.width
                        spacing: 6
                        CardHeader {
                            Layout.fillWidth: true
                            title: Strings.t("cashFloor.drawerTitle")
                        }
                        Repeater {
                            model: view.detail.drawerLines
                            delegate: MoneyLineRow {}
                        }
                    }
                }
                Card {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    implicitHeight: tablesColumn.implicitHeight + 2 * padding
                    ColumnLayout {
                        id: tablesColumn
                        width: parent.width
                        spacing: 6
                        CardHeader {
                            Layout.fillWidth: true
                            title: Strings.t("cashFloor.tables")
                        }
                        Repeater {
                            model: view.detail.tables
                            delegate: RowLayout {
                                id: tableLine
                                required property var modelData
                                Layout.fillWidth: true
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.title + " " + modelData.rakeText
                                AppText {
                                    Layout.fillWidth: true
                                    text: tableLine.modelData.title
                                    elide: Text.ElideRight
                                }
                                AppText {
                                    text: tableLine.modelData.timeText
                                    color: Theme.textMuted
                                    font.family: Theme.clockFont
                                }
                                AppText {
                                    text: Strings.t("cashFloor.rake") + " " + tableLine.modelData.rakeText
                                    font.family: Theme.clockFont
                                }
                            }
                        }
                    }
                }
            }

            Card {
                objectName: "cashNightPlayers"
                Layout.fillWidth: true
                implicitHeight: playersColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: playersColumn
                    width: parent.width
                    spacing: 6
                    CardHeader {
                        Layout.fillWidth: true
                        title: Strings.t("history.playerResults")
                    }
                    Repeater {
                        model: view.detail.players
                        delegate: RowLayout {
                            id: sitting
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: 14
                            Accessible.role: Accessible.Row
                            Accessible.name: modelData.name + " " + modelData.resultText
                            AppText {
                                Layout.fillWidth: true
                                text: sitting.modelData.name
                                textFormat: Text.PlainText
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                            AppText {
                                text: sitting.modelData.where
                                color: Theme.textMuted
                            }
                            AppText {
                                text: sitting.modelData.timeText
                                font.family: Theme.clockFont
                            }
                            AppText {
                                text: sitting.modelData.inText + " → " + sitting.modelData.outText
                                font.family: Theme.clockFont
                            }
                            AppText {
                                Layout.preferredWidth: 110
                                horizontalAlignment: Text.AlignRight
                                text: sitting.modelData.resultText
                                color: sitting.modelData.resultTone > 0 ? Theme.green
                                     : sitting.modelData.resultTone < 0 ? Theme.red : Theme.text
                                font.family: Theme.clockFont
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: notesColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: notesColumn
                    width: parent.width
                    spacing: 8
                    CardHeader {
                        Layout.fillWidth: true
                        title: Strings.t("history.notes")
                    }
                    TextArea {
                        id: notesArea
                        objectName: "sessionNotes"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 84
                        wrapMode: TextEdit.Wrap
                        color: Theme.text
                        placeholderText: Strings.t("history.notesPlaceholder")
                        placeholderTextColor: Theme.textFaint
                        font.family: Theme.textFont
                        font.pixelSize: Theme.bodySize
                        Accessible.name: Strings.t("history.notes")
                        background: Rectangle {
                            radius: Theme.radiusSmall
                            color: Theme.background
                            border.color: notesArea.activeFocus ? Theme.accent : Theme.border
                        }
                        onActiveFocusChanged: if (!activeFocus) view.saveNotes()
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.bottomMargin: 12
                spacing: 10
                AppText {
                    visible: view.askingDelete
                    text: Strings.t("history.deleteConfirm")
                    color: Theme.red
                }
                AppButton {
                    objectName: "deleteSession"
                    visible: !view.askingDelete
                    variant: AppButton.Danger
                    iconName: "trash"
                    text: Strings.t("history.deleteSession")
                    onClicked: view.askingDelete = true
                }
                AppButton {
                    objectName: "deleteSessionCancel"
                    visible: view.askingDelete
                    variant: AppButton.Secondary
                    text: Strings.t("common.cancel")
                    onClicked: view.askingDelete = false
                }
                AppButton {
                    objectName: "deleteSessionConfirm"
                    visible: view.askingDelete
                    variant: AppButton.Danger
                    text: Strings.t("common.delete")
                    onClicked: {
                        view.saveNotes()
                        view.detail.deleteSession()
                    }
                }
            }
        }
    }

    SaveFileDialog {
        id: exportChooser
        objectName: "exportChooser"
        title: Strings.t("history.exportExcel")
        suffix: "xlsx"
        suggestedName: view.detail.exportFileName
        onSaved: (file) => view.detail.exportTo(file)
    }
}
